#pragma once

#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/FontCache.h"
#include "engine/render/sdl/SdlTexture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Drawing through an SDL renderer, shared by the window and the offscreen backends; each of
// them makes the renderer and hands it over.
class SdlRenderDevice : public RenderDevice {
  public:
    ~SdlRenderDevice() override;

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& dst,
                     const DrawOptions& options = {}) override;
    using RenderDevice::DrawTexture;
    void DrawRect(const Rect& rect, Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void SetClip(const Rect& rect) override;
    void ClearClip() override;
    PixelSize OutputSize() const override;
    Image ReadPixels() override;
    std::unique_ptr<Texture> CreateTexture(const Image& image) override;
    TextImage RenderText(const TextStyle& style, std::string_view utf8) override;
    PixelSize MeasureText(const TextStyle& style, std::string_view utf8) override;

  protected:
    SdlRenderDevice(SDL_Renderer* renderer, RenderLogSink log);
    // Frees the renderer and cuts its textures loose; the window backend calls it before it
    // closes its window.
    void DestroyRenderer();
    SDL_Renderer* Renderer() const { return renderer_; }

  private:
    void DrawTextureGeometry(SDL_Texture* handle, PixelSize size, const Rect& src, const Rect& dst,
                             Vec2 pivot, const DrawOptions& options);

    SDL_Renderer* renderer_;
    std::shared_ptr<SdlRendererLink> link_;
    FontCache fonts_;
};

}  // namespace engine
