/*
 * Stamps each texture with a run-unique revision at creation and on every Update, even one whose
 * Upload returns false.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {
uint64_t NextRevision() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}
}  // namespace

Texture::Texture(PixelSize size) : size_(size), revision_(NextRevision()) {}

bool Texture::Update(const Image& image) {
    revision_ = NextRevision();
    return Upload(image);
}

}  // namespace engine
