#pragma once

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
    virtual bool Update(const Image& image) = 0;

  protected:
    explicit Texture(PixelSize size) : size_(size) {}

  private:
    PixelSize size_;
};

}  // namespace engine
