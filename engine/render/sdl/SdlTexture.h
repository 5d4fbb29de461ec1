#pragma once

#include <memory>

#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Shared by a renderer and its textures: the renderer clears it when it goes, so textures
// that outlive it neither draw nor free into a dead renderer.
struct SdlRendererLink {
    SDL_Renderer* renderer = nullptr;
};

class SdlTexture : public Texture {
  public:
    SdlTexture(std::shared_ptr<SdlRendererLink> link, SDL_Texture* handle, PixelSize size);
    ~SdlTexture() override;

    // Nothing once the renderer has gone.
    SDL_Texture* Handle() const;
    bool BelongsTo(const SdlRendererLink* link) const { return link_.get() == link; }

  protected:
    bool Upload(const Image& image) override;

  private:
    std::shared_ptr<SdlRendererLink> link_;
    SDL_Texture* handle_;
};

}  // namespace engine
