/*
 * Draws textures, shapes and text through one SDL renderer, which it owns from construction on.
 * Textures it creates share a link object with it; destroying the renderer clears that link, and
 * from then on the drawing calls do nothing. Text goes from the font cache to an image and from
 * there to a texture by the same path as any other picture. A frame runs from BeginFrame, which
 * resets the clip and clears, to EndFrame, which presents.
 */
#include "engine/render/sdl/SdlRenderDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/sdl/SdlSurfaces.h"

namespace engine {
namespace {
// Any filtering other than Nearest and Best is drawn as linear.
SDL_ScaleMode ScaleMode(TextureFiltering filtering) {
    switch (filtering) {
        case TextureFiltering::Nearest:
            return SDL_ScaleModeNearest;
        case TextureFiltering::Best:
            return SDL_ScaleModeBest;
        default:
            return SDL_ScaleModeLinear;
    }
}

// Blending is switched on for each shape because BeginFrame leaves it off, and a half-transparent
// colour would then overwrite what lies below.
void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    const Rgba8 c = Rgba8::FromColor(color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

SDL_FRect ToFRect(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

// True when the rectangle can be cast to integers without loss: a width of 16 passes, 16.5 does
// not.
bool IsWhole(const Rect& r) {
    return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.w == std::floor(r.w) &&
           r.h == std::floor(r.h);
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, RenderLogSink log)
    : RenderDevice(log), renderer_(renderer), link_(std::make_shared<SdlRendererLink>()), fonts_(log) {
    link_->renderer = renderer;
}

SdlRenderDevice::~SdlRenderDevice() {
    DestroyRenderer();
}

// A second call finds a null renderer and does nothing more, so a derived destructor can call it
// ahead of this class's own.
void SdlRenderDevice::DestroyRenderer() {
    // Cleared first, because destroying the renderer frees its textures and they look here to
    // learn whether their handles still live.
    link_->renderer = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlRenderDevice::BeginFrame(Color clear) {
    if (!renderer_) return;
    // A clip left over from the last frame would otherwise still cut this frame's drawing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Rgba8 c = Rgba8::FromColor(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::EndFrame() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

void SdlRenderDevice::DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                                  const DrawOptions& options) {
    const auto* sdlTexture = dynamic_cast<const SdlTexture*>(&texture);
    // An SDL texture works only with the renderer that made it, so one from another device is
    // skipped, as is any other kind of texture.
    if (!renderer_ || !sdlTexture || !sdlTexture->BelongsTo(link_.get())) return;
    SDL_Texture* handle = sdlTexture->Handle();
    if (!handle || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
    // Set on each draw, so a changed filtering setting also reaches textures that already exist.
    SDL_SetTextureScaleMode(handle, ScaleMode(textureFiltering()));
    // The pivot is measured from the top-left corner of dst. Without one, a 40 by 20 target turns
    // about (20, 10).
    const Vec2 pivot = options.pivot.value_or(Vec2{dst.w * 0.5f, dst.h * 0.5f});
    if (!IsWhole(src)) {
        DrawTextureGeometry(handle, texture.Size(), src, dst, pivot, options);
        return;
    }

    const Rgba8 tint = Rgba8::FromColor(options.tint);
    // SDL keeps these values on the texture, so they are set even for a plain white tint;
    // otherwise the previous draw's tint would carry over.
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);
    const SDL_Rect srcRect{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                           static_cast<int>(src.h)};
    const SDL_FRect dstRect = ToFRect(dst);
    const SDL_FPoint center{pivot.x, pivot.y};
    int flip = SDL_FLIP_NONE;
    if (options.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (options.flipY) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(renderer_, handle, &srcRect, &dstRect, options.rotation, &center,
                      static_cast<SDL_RendererFlip>(flip));
}

// Source rectangles between texels (9-slice insets) need texture coordinates SDL's copy
// cannot take: two triangles instead, turned about the pivot by hand.
void SdlRenderDevice::DrawTextureGeometry(SDL_Texture* handle, PixelSize size, const Rect& src,
                                          const Rect& dst, Vec2 pivot, const DrawOptions& options) {
    const float texW = static_cast<float>(size.width);
    const float texH = static_cast<float>(size.height);
    // Texel positions become fractions of the texture: in one 10 texels wide, x 2.5 with width 5
    // gives u from 0.25 to 0.75.
    float u0 = src.x / texW, u1 = (src.x + src.w) / texW;
    float v0 = src.y / texH, v1 = (src.y + src.h) / texH;
    // Swapping the ends mirrors the picture while the corners on screen stay where they are.
    if (options.flipX) std::swap(u0, u1);
    if (options.flipY) std::swap(v0, v1);

    const float radians = options.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vec2 origin{dst.x + pivot.x, dst.y + pivot.y};
    auto place = [&](float x, float y) {
        // Clockwise on screen, as SDL turns its copies (y points down).
        const float lx = x - pivot.x;
        const float ly = y - pivot.y;
        // At 90 degrees c is about 0 and s is 1, so a corner 10 to the right of the pivot lands 10
        // below it.
        return SDL_FPoint{origin.x + lx * c - ly * s, origin.y + lx * s + ly * c};
    };
    // The tint travels with the vertices here, since SDL_RenderGeometry ignores the texture's own
    // colour and alpha modulation.
    const Rgba8 tint = Rgba8::FromColor(options.tint);
    const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
    const SDL_Vertex vertices[4] = {
        {place(0, 0), color, {u0, v0}},
        {place(dst.w, 0), color, {u1, v0}},
        {place(dst.w, dst.h), color, {u1, v1}},
        {place(0, dst.h), color, {u0, v1}},
    };
    // Both triangles share the diagonal from the top-left corner (0) to the bottom-right one (2).
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, handle, vertices, 4, indices, 6);
}

void SdlRenderDevice::DrawRect(const Rect& rect, Color color) {
    if (!renderer_) return;
    SetDrawColor(renderer_, color);
    const SDL_FRect r = ToFRect(rect);
    SDL_RenderDrawRectF(renderer_, &r);
}

void SdlRenderDevice::FillRect(const Rect& rect, Color color) {
    if (!renderer_) return;
    SetDrawColor(renderer_, color);
    const SDL_FRect r = ToFRect(rect);
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderDevice::SetClip(const Rect& rect) {
    if (!renderer_) return;
    // Whole pixels that the rectangle touches.
    const int left = static_cast<int>(std::floor(rect.x));
    const int top = static_cast<int>(std::floor(rect.y));
    // The far edge is rounded after adding the width: x 10.4 and width 5.2 end at 15.6, so left is
    // 10, right is 16 and the clip is 6 wide.
    const int right = static_cast<int>(std::ceil(rect.x + rect.w));
    const int bottom = static_cast<int>(std::ceil(rect.y + rect.h));
    // SDL reads an empty clip as "no clip", so an empty one is kept as a single pixel off-screen.
    SDL_Rect clip{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    if (clip.w == 0 || clip.h == 0) clip = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderDevice::ClearClip() {
    if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
}

PixelSize SdlRenderDevice::OutputSize() const {
    PixelSize size;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

Image SdlRenderDevice::ReadPixels() {
    const PixelSize size = OutputSize();
    Image image(size.width, size.height);
    if (!renderer_ || image.Empty()) return image;
    // RGBA32 means the bytes R, G, B, A in that order on any processor, matching the image's
    // layout.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                         static_cast<int>(image.Pitch()));
    return image;
}

// Returns null for an empty image, a destroyed renderer or a texture SDL refuses to make; only the
// last is logged.
std::unique_ptr<Texture> SdlRenderDevice::CreateTexture(const Image& image) {
    if (!renderer_ || image.Empty()) return nullptr;
    SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.Width(), image.Height());
    if (!handle) {
        WriteLog(std::string(kLogTextureFailed) + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    auto texture = std::make_unique<SdlTexture>(link_, handle, PixelSize{image.Width(), image.Height()});
    // The new texture holds no picture until this upload, and its size matches because both come
    // from the same image.
    texture->Update(image);
    return texture;
}

// Without a font the result has an estimated size and no texture. An empty line has no texture and
// zero width but keeps its measured height, so it still takes up a row. Otherwise the size is the
// picture's, even if creating the texture fails.
TextImage SdlRenderDevice::RenderText(const TextStyle& style, std::string_view utf8) {
    std::optional<Image> image = fonts_.Render(style, utf8);
    if (!image) return {nullptr, FontCache::Approximate(style, utf8)};
    if (image->Empty()) return {nullptr, PixelSize{0, MeasureText(style, utf8).height}};
    TextImage text;
    text.size = {image->Width(), image->Height()};
    text.texture = CreateTexture(*image);
    return text;
}

PixelSize SdlRenderDevice::MeasureText(const TextStyle& style, std::string_view utf8) {
    return fonts_.Measure(style, utf8).value_or(FontCache::Approximate(style, utf8));
}

}  // namespace engine
