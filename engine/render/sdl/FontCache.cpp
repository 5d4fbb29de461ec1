/*
 * Opens fonts through SDL_ttf and turns a line of text into a size or a picture. Measure and
 * Render get their fonts from Impl::Get, which keeps one per file, size and outline width until
 * the cache goes. Outlined text is rendered twice, plain and with the outline set, and Composite
 * lays the plain picture on top. Approximate needs no font, so text can be laid out even when
 * Measure gives nothing.
 */
#include "engine/render/sdl/FontCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/sdl/SdlSurfaces.h"

namespace engine {

namespace {

using FontKey = std::tuple<std::string, int, int>;

SDL_Color ToSdlColor(const Color& c) {
    const Rgba8 p = Rgba8::FromColor(c);
    return {p.r, p.g, p.b, 255};
}

void ScaleAlpha(Image& image, float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    if (factor >= 1.0f) return;
    uint8_t* p = image.Data();
    for (size_t i = 3; i < image.Pixels().size(); i += 4) {
        p[i] = static_cast<uint8_t>(std::lround(p[i] * factor));
    }
}

// Straight-alpha "source over" of src onto dst at an offset.
void Composite(Image& dst, const Image& src, int offsetX, int offsetY) {
    for (int y = 0; y < src.Height(); ++y) {
        for (int x = 0; x < src.Width(); ++x) {
            const Rgba8 s = src.At(x, y);
            // Skipping clear pixels also keeps oa above zero, which mix divides by.
            if (s.a == 0) continue;
            const Rgba8 d = dst.At(x + offsetX, y + offsetY);
            const float sa = s.a / 255.0f;
            const float da = d.a / 255.0f;
            // Red 200 at alpha 128 over opaque red 100: oa is 1 and mix gives 200 * 0.502 + 100 *
            // 0.498, rounded to 150.
            const float oa = sa + da * (1 - sa);
            auto mix = [&](uint8_t sc, uint8_t dc) {
                return static_cast<uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
            };
            dst.Set(
                x + offsetX, y + offsetY,
                {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<uint8_t>(std::lround(oa * 255))});
        }
    }
}

// Leaves out bytes of the form 10xxxxxx, which UTF-8 uses for continuation: an é, stored as C3 A9,
// counts once.
int CountCodepoints(std::string_view utf8) {
    return static_cast<int>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

struct FontCache::Impl {
    RenderLogSink log;
    bool ttfReady = false;
    // A null entry remembers a font that failed, so it is reported once.
    std::map<FontKey, TTF_Font*> fonts;

    TTF_Font* Get(const std::string& path, int size, int outline) {
        if (!ttfReady || size <= 0) return nullptr;
        const FontKey key{path, size, outline};
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        // The outline is a setting of the open font itself, so its width is part of the key and
        // the plain font stays plain.
        if (font && outline > 0) TTF_SetFontOutline(font, outline);
        if (!font && log) log(std::string(kLogFontFailed) + path + ": " + TTF_GetError());
        fonts.emplace(key, font);
        return font;
    }

    std::optional<Image> RenderWith(TTF_Font* font, const std::string& text, const Color& color) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), ToSdlColor(color));
        if (!surface) return std::nullopt;
        std::optional<Image> image = SdlSurfaces::ToImage(surface);
        SDL_FreeSurface(surface);
        if (image) ScaleAlpha(*image, color.a);
        return image;
    }
};

FontCache::FontCache(RenderLogSink log) : impl_(std::make_unique<Impl>()) {
    impl_->log = std::move(log);
    impl_->ttfReady = TTF_Init() == 0;
    if (!impl_->ttfReady && impl_->log) impl_->log(std::string(kLogTextOff) + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts have to be closed before TTF_Quit shuts the library down, and TTF_Quit may answer only
    // a successful TTF_Init.
    for (auto& [key, font] : impl_->fonts) {
        if (font) TTF_CloseFont(font);
    }
    if (impl_->ttfReady) TTF_Quit();
}

std::optional<PixelSize> FontCache::Measure(const TextStyle& style, std::string_view utf8) {
    TTF_Font* font = impl_->Get(style.fontFile, style.pixelSize, 0);
    if (!font) return std::nullopt;
    const int outline = std::max(style.outlineWidth, 0);
    int w = 0;
    int h = TTF_FontHeight(font);
    if (!utf8.empty()) TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    // The outline adds its width on both sides: 100 by 40 with an outline of 3 gives 106 by 46.
    // Empty text has width 0 but keeps the line height.
    return PixelSize{w == 0 ? 0 : w + 2 * outline, h + 2 * outline};
}

std::optional<Image> FontCache::Render(const TextStyle& style, std::string_view utf8) {
    TTF_Font* font = impl_->Get(style.fontFile, style.pixelSize, 0);
    if (!font) return std::nullopt;
    // An empty picture means there was nothing to draw, while nullopt means the font or the
    // rendering failed.
    if (utf8.empty()) return Image();
    const std::string text(utf8);
    std::optional<Image> inner = impl_->RenderWith(font, text, style.color);
    if (!inner || style.outlineWidth <= 0) return inner;

    TTF_Font* outlined = impl_->Get(style.fontFile, style.pixelSize, style.outlineWidth);
    if (!outlined) return inner;
    std::optional<Image> outer = impl_->RenderWith(outlined, text, style.outlineColor);
    if (!outer) return inner;
    // The outlined picture is larger by the outline on each side, so the plain glyphs move in by
    // that much to sit centred in it.
    Composite(*outer, *inner, style.outlineWidth, style.outlineWidth);
    return outer;
}

PixelSize FontCache::Approximate(const TextStyle& style, std::string_view utf8) {
    const float em = static_cast<float>(std::max(style.pixelSize, 0));
    const int outline = std::max(style.outlineWidth, 0);
    const int chars = CountCodepoints(utf8);
    // Half an em per character: 5 characters at 32 pixels with an outline of 2 give 80 + 4 = 84
    // wide, and the height is ceil(38.4) + 4 = 43.
    const int width = chars == 0 ? 0 : static_cast<int>(std::ceil(chars * em * 0.5f)) + 2 * outline;
    return {width, static_cast<int>(std::ceil(em * 1.2f)) + 2 * outline};
}

}  // namespace engine
