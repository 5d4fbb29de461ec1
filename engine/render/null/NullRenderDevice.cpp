/*
 * Stands in for a real backend by answering size questions and drawing nothing. Text sizes come
 * from fonts_ where the font opens and from FontCache::Approximate otherwise, so MeasureText has
 * an answer either way.
 */
#include "engine/render/null/NullRenderDevice.h"

#include <algorithm>

#include "engine/render/null/NullTexture.h"

namespace engine {

// log is copied, not moved, because the base class and fonts_ each need their own.
NullRenderDevice::NullRenderDevice(int width, int height, RenderLogSink log)
    : RenderDevice(log), size_{std::max(width, 0), std::max(height, 0)}, fonts_(log) {}

Image NullRenderDevice::ReadPixels() {
    return Image(size_.width, size_.height);
}

std::unique_ptr<Texture> NullRenderDevice::CreateTexture(const Image& image) {
    if (image.Empty()) return nullptr;
    return std::make_unique<NullTexture>(PixelSize{image.Width(), image.Height()});
}

TextImage NullRenderDevice::RenderText(const TextStyle& style, std::string_view utf8) {
    const PixelSize size = MeasureText(style, utf8);
    if (size.width <= 0 || size.height <= 0) return {nullptr, size};
    return {std::make_unique<NullTexture>(size), size};
}

PixelSize NullRenderDevice::MeasureText(const TextStyle& style, std::string_view utf8) {
    return fonts_.Measure(style, utf8).value_or(FontCache::Approximate(style, utf8));
}

}  // namespace engine
