#pragma once

#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/FontCache.h"

namespace engine {

// Draws nothing; textures are sizes. Text is still measured with the real fonts where they
// open, so layout in headless runs matches the window.
class NullRenderDevice : public RenderDevice {
  public:
    NullRenderDevice(int width, int height, RenderLogSink log);

    RenderBackend Kind() const override { return RenderBackend::Null; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void DrawTexture(const Texture&, const Rect&, const Rect&, const DrawOptions& = {}) override {}
    using RenderDevice::DrawTexture;
    void DrawRect(const Rect&, Color) override {}
    void FillRect(const Rect&, Color) override {}
    void SetClip(const Rect&) override {}
    void ClearClip() override {}
    PixelSize OutputSize() const override { return size_; }
    // A transparent image of the output size.
    Image ReadPixels() override;
    std::unique_ptr<Texture> CreateTexture(const Image& image) override;
    TextImage RenderText(const TextStyle& style, std::string_view utf8) override;
    PixelSize MeasureText(const TextStyle& style, std::string_view utf8) override;

  private:
    PixelSize size_;
    FontCache fonts_;
};

}  // namespace engine
