#pragma once

#include <cstdint>

#include "engine/render/RenderTypes.h"

namespace engine {

class Image;

// Pixels living on a render device. Made only by a RenderDevice; it may outlive the device,
// after which it draws nothing.
class Texture {
  public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return size_.width; }
    int Height() const { return size_.height; }
    PixelSize Size() const { return size_; }

    // Replaces every pixel; the image must have the texture's size. Video frames come in this way.
    bool Update(const Image& image);

    // Changes whenever the pixels may have: unique over every texture of the run, so a texture
    // made where a freed one lived never passes for it.
    uint64_t Revision() const { return revision_; }

  protected:
    explicit Texture(PixelSize size);
    virtual bool Upload(const Image& image) = 0;

  private:
    PixelSize size_;
    uint64_t revision_;
};

}  // namespace engine
