#pragma once

#include <optional>

#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

// Conversions between SDL surfaces and images, for the SDL-based backends only.
class SdlSurfaces {
  public:
    // Any pixel format in; RGBA8 out. Nothing when SDL cannot convert it.
    static std::optional<Image> ToImage(SDL_Surface* surface);
    // A surface that borrows the image's pixels; free it before the image changes.
    static SDL_Surface* Wrap(const Image& image);
};

}  // namespace engine
