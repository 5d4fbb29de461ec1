#pragma once

#include <memory>

#include "engine/render/sdl/SdlRenderDevice.h"

struct SDL_Surface;

namespace engine {

// SDL's software renderer drawing into an RGBA surface in memory: needs no display, so
// screenshot tests and headless frame dumps use it.
class OffscreenRenderDevice : public SdlRenderDevice {
  public:
    static std::unique_ptr<OffscreenRenderDevice> Open(int width, int height, RenderLogSink log);
    ~OffscreenRenderDevice() override;

    RenderBackend Kind() const override { return RenderBackend::Offscreen; }

  private:
    OffscreenRenderDevice(SDL_Surface* surface, SDL_Renderer* renderer, RenderLogSink log);

    SDL_Surface* surface_;
};

}  // namespace engine
