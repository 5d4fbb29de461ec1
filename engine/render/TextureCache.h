#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

// Textures by asset path, loaded once per device. A picture that cannot be read is logged once
// and then stays missing (nullptr) instead of being retried every frame.
class TextureCache {
  public:
    static constexpr std::string_view kLogMissing = "Render: missing picture ";

    explicit TextureCache(RenderDevice& device) : device_(device) {}

    Texture* Get(const std::string& assetPath);
    // The decoded picture, for effects worked out on the CPU (radial fills).
    std::shared_ptr<const Image> Pixels(const std::string& assetPath);
    // A 1x1 white texture: plain coloured rectangles are drawn with it, so they turn like pictures.
    Texture* White();
    void Clear();
    size_t Count() const { return textures_.size(); }

  private:
    RenderDevice& device_;
    std::map<std::string, std::unique_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<const Image>> pixels_;
    std::unique_ptr<Texture> white_;
};

}  // namespace engine
