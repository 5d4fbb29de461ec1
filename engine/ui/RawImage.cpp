/*
 * Draws a run-time texture into the object's rect and folds the texture's identity and revision
 * into the visual state, so swapping or updating it changes that state.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/VisualDigest.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

uint64_t RawImage::VisualState() const {
    Texture* tex = texture ? texture() : nullptr;
    return VisualDigest()
        .Add(Graphic::VisualState())
        .Add(static_cast<bool>(texture))
        .Add(tex)
        .Add(tex ? tex->Revision() : 0)
        .Add(uvRect)
        .Value();
}

void RawImage::Draw(UiDrawContext& ctx) {
    Texture* tex = texture ? texture() : nullptr;
    ScreenQuad q = ctx.Map(rectTransform(), rectTransform().rect());
    if (!tex) {
        // No source at all is a plain rectangle; a source with no frame yet shows nothing.
        if (!texture) ctx.FillQuad(q, DrawColor(ctx));
        return;
    }
    float w = static_cast<float>(tex->Width()), h = static_cast<float>(tex->Height());
    // uvRect counts y from the bottom, the source rect from the top: for a texture 100 high, y = 0
    // and h = 0.25 give a source y of 75.
    Rect src{uvRect.x * w, (1 - uvRect.y - uvRect.h) * h, uvRect.w * w, uvRect.h * h};
    ctx.DrawQuad(*tex, src, q, DrawColor(ctx));
}

}  // namespace engine::ui
