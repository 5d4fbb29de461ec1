/*
 * Opens a window with its own renderer and feeds its events to the engine, leaving the drawing to
 * the base class. Open builds in the order video subsystem, window, renderer, and a failure at any
 * step undoes the earlier ones and returns null. The destructor takes the same things down in
 * reverse.
 */
#include "engine/render/sdl/WindowRenderDevice.h"

#include <SDL2/SDL.h>

namespace engine {

std::unique_ptr<WindowRenderDevice> WindowRenderDevice::Open(int width, int height, const std::string& title,
                                                             RenderLogSink log) {
    auto fail = [&log](const char* what) {
        if (log) log(std::string(kLogWindowFailed) + what + ": " + SDL_GetError());
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail("video");
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        fail("window");
        // SDL counts subsystem starts, so each successful start needs one matching quit, here and
        // in the destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        fail("renderer");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<WindowRenderDevice>(new WindowRenderDevice(window, renderer, width, height, log));
}

WindowRenderDevice::WindowRenderDevice(SDL_Window* window, SDL_Renderer* renderer, int width, int height,
                                       RenderLogSink log)
    : SdlRenderDevice(renderer, std::move(log)), window_(window), events_(width, height) {}

WindowRenderDevice::~WindowRenderDevice() {
    // The renderer must go before its window. The base destructor would do it too late, as it runs
    // after this body.
    DestroyRenderer();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowRenderDevice::PollEvents(EventQueue& queue) {
    events_.Pump(queue);
}

}  // namespace engine
