#include "engine/render/sdl/SdlRenderDevice.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sdl/SdlSurfaces.h"

namespace engine {

namespace {

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    const Rgba8 c = Rgba8::FromColor(color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

SDL_FRect ToFRect(const Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, RenderLogSink log)
    : RenderDevice(log), renderer_(renderer), link_(std::make_shared<SdlRendererLink>()), fonts_(log) {
    link_->renderer = renderer;
}

SdlRenderDevice::~SdlRenderDevice() {
    DestroyRenderer();
}

void SdlRenderDevice::DestroyRenderer() {
    link_->renderer = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlRenderDevice::BeginFrame(Color clear) {
    if (!renderer_) return;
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
    if (!renderer_ || !sdlTexture || !sdlTexture->BelongsTo(link_.get())) return;
    SDL_Texture* handle = sdlTexture->Handle();
    if (!handle || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;

    const Rgba8 tint = Rgba8::FromColor(options.tint);
    SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(handle, tint.a);

    const SDL_Rect srcRect{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
                           static_cast<int>(std::lround(src.w)), static_cast<int>(std::lround(src.h))};
    const SDL_FRect dstRect = ToFRect(dst);
    const Vec2 pivot = options.pivot.value_or(Vec2{dst.w * 0.5f, dst.h * 0.5f});
    const SDL_FPoint center{pivot.x, pivot.y};
    int flip = SDL_FLIP_NONE;
    if (options.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (options.flipY) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(renderer_, handle, &srcRect, &dstRect, options.rotation, &center,
                      static_cast<SDL_RendererFlip>(flip));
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
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                         static_cast<int>(image.Pitch()));
    return image;
}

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
    texture->Update(image);
    return texture;
}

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
