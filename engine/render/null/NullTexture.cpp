/*
 * Accepts an upload only when its size matches, and stores no pixels.
 */
#include "engine/render/null/NullTexture.h"

#include "engine/render/Image.h"

namespace engine {

bool NullTexture::Upload(const Image& image) {
    return image.Width() == Width() && image.Height() == Height();
}

}  // namespace engine
