#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A texture that is only a size.
class NullTexture : public Texture {
  public:
    explicit NullTexture(PixelSize size) : Texture(size) {}

  protected:
    bool Upload(const Image& image) override;
};

}  // namespace engine
