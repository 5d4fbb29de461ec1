#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTypes.h"

namespace engine {

// Opens each font file once per pixel size (and outline width) and renders lines of text
// with SDL_ttf's blended (anti-aliased) mode.
class FontCache {
  public:
    static constexpr std::string_view kLogFontFailed = "Render: could not open font ";
    static constexpr std::string_view kLogTextOff = "Render: text is off: ";

    explicit FontCache(RenderLogSink log);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Nothing when the font cannot be opened (logged once per file and size).
    std::optional<PixelSize> Measure(const TextStyle& style, std::string_view utf8);
    // The line on a transparent background; an empty image for an empty line; nothing when the
    // font cannot be opened.
    std::optional<Image> Render(const TextStyle& style, std::string_view utf8);

    // A size for layout when no font could be opened: half an em per character, 1.2 em high.
    static PixelSize Approximate(const TextStyle& style, std::string_view utf8);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
