/*
 * Holds one SDL texture whose handle counts only while the renderer in the shared link exists;
 * freeing and uploading both check that first.
 */
#include "engine/render/sdl/SdlTexture.h"

#include <SDL2/SDL.h>

#include "engine/render/Image.h"

namespace engine {

SdlTexture::SdlTexture(std::shared_ptr<SdlRendererLink> link, SDL_Texture* handle, PixelSize size)
    : Texture(size), link_(std::move(link)), handle_(handle) {}

SdlTexture::~SdlTexture() {
    // A destroyed renderer has already freed its textures.
    if (link_->renderer && handle_) SDL_DestroyTexture(handle_);
}

SDL_Texture* SdlTexture::Handle() const {
    return link_->renderer ? handle_ : nullptr;
}

bool SdlTexture::Upload(const Image& image) {
    SDL_Texture* handle = Handle();
    // The update covers the whole texture, so a smaller image would make SDL read past the end of
    // its pixels.
    if (!handle || image.Width() != Width() || image.Height() != Height()) return false;
    return SDL_UpdateTexture(handle, nullptr, image.Data(), static_cast<int>(image.Pitch())) == 0;
}

}  // namespace engine
