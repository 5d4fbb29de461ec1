/*
 * Looks pictures up by asset path and loads each on first use: Get makes a device texture, while
 * Pixels keeps a decoded copy in a map of its own. A failure is stored like a success, as a null
 * entry, so a path gets another try only after Clear.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/ImageFile.h"

namespace engine {

Texture* TextureCache::Get(const std::string& assetPath) {
    if (auto it = textures_.find(assetPath); it != textures_.end()) return it->second.get();
    std::unique_ptr<Texture> texture;
    if (auto full = Resources::PathOf(assetPath)) texture = device_.LoadTexture(*full);
    if (!texture) Log::Warning(std::string(kLogMissing) + assetPath);
    Texture* raw = texture.get();
    textures_[assetPath] = std::move(texture);
    return raw;
}

std::shared_ptr<const Image> TextureCache::Pixels(const std::string& assetPath) {
    if (auto it = pixels_.find(assetPath); it != pixels_.end()) return it->second;
    std::shared_ptr<const Image> image;
    if (auto full = Resources::PathOf(assetPath))
        if (auto loaded = ImageFile::Load(*full)) image = std::make_shared<const Image>(std::move(*loaded));
    pixels_[assetPath] = image;
    return image;
}

Texture* TextureCache::White() {
    if (!white_) white_ = device_.CreateTexture(Image(1, 1, Rgba8{255, 255, 255, 255}));
    return white_.get();
}

// Pointers from Get and White die here, while images handed out by Pixels live on with their
// holders.
void TextureCache::Clear() {
    textures_.clear();
    pixels_.clear();
    white_.reset();
}

}  // namespace engine
