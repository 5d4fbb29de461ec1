/*
 * Copies SDL surfaces into images and lends image pixels to SDL as surfaces, with the bytes in R,
 * G, B, A order both ways.
 */
#include "engine/render/sdl/SdlSurfaces.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace engine {

// The caller keeps its surface; only the converted copy is freed here.
std::optional<Image> SdlSurfaces::ToImage(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because SDL may pad them, so the two pitches can differ
        // and a single block copy would shear the picture.
        std::memcpy(image.Data() + y * image.Pitch(), src + static_cast<size_t>(y) * rgba->pitch,
                    image.Pitch());
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

SDL_Surface* SdlSurfaces::Wrap(const Image& image) {
    if (image.Empty()) return nullptr;
    // SDL only reads through this pointer for the uses here (texture uploads, blits from it).
    void* pixels = const_cast<uint8_t*>(image.Data());
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.Width(), image.Height(), 32,
                                              static_cast<int>(image.Pitch()), SDL_PIXELFORMAT_RGBA32);
}

}  // namespace engine
