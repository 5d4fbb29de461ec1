/*
 * Builds an SDL software renderer over a memory surface and hands both to the device, which draws
 * through its SdlRenderDevice base. Open gives nullptr for a width or height below 1 and when SDL
 * refuses.
 */
#include "engine/render/offscreen/OffscreenRenderDevice.h"

#include <SDL2/SDL.h>

namespace engine {

std::unique_ptr<OffscreenRenderDevice> OffscreenRenderDevice::Open(int width, int height, RenderLogSink log) {
    SDL_Surface* surface = width > 0 && height > 0
                               ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
                               : nullptr;
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (log) log(std::string(kLogOffscreenFailed) + (surface ? SDL_GetError() : "bad size"));
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderDevice>(
        new OffscreenRenderDevice(surface, renderer, std::move(log)));
}

OffscreenRenderDevice::OffscreenRenderDevice(SDL_Surface* surface, SDL_Renderer* renderer, RenderLogSink log)
    : SdlRenderDevice(renderer, std::move(log)), surface_(surface) {}

OffscreenRenderDevice::~OffscreenRenderDevice() {
    // The software renderer draws into surface_, so it has to go first; freeing the surface
    // earlier would leave it with a dangling target.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

}  // namespace engine
