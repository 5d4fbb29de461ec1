#pragma once

#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/sdl/WindowEvents.h"

struct SDL_Window;

namespace engine {

// A resizable desktop window with an accelerated, vsynced renderer (any renderer SDL has when
// no accelerated one starts).
class WindowRenderDevice : public SdlRenderDevice {
  public:
    static std::unique_ptr<WindowRenderDevice> Open(int width, int height, const std::string& title,
                                                    RenderLogSink log);
    ~WindowRenderDevice() override;

    RenderBackend Kind() const override { return RenderBackend::Window; }
    void PollEvents(EventQueue& queue) override;

  private:
    WindowRenderDevice(SDL_Window* window, SDL_Renderer* renderer, int width, int height, RenderLogSink log);

    SDL_Window* window_;
    WindowEvents events_;
};

}  // namespace engine
