#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class RenderDevice;
class TextureCache;
class Texture;
}  // namespace engine

namespace engine::ui {

class RectTransform;

// A rect of a UI object placed on the output: the unturned destination in output pixels, the
// turning point (from the destination's top-left corner) and the turn, clockwise on screen.
struct ScreenQuad {
    Rect dst;
    Vec2 pivot;
    float rotation = 0;
    bool flipX = false, flipY = false;
};

// What a UI graphic draws with: the device, the texture cache, the canvas fit, and the alpha
// its canvas groups leave it.
struct UiDrawContext {
    RenderDevice& device;
    TextureCache& textures;
    Letterbox letterbox;
    float alpha = 1;

    float scale() const { return letterbox.Scale(); }
    // A rect in the object's local units (relative to its pivot, y up) on the output.
    ScreenQuad Map(const RectTransform& rt, const Rect& local) const;
    // A canvas-space rect (y up) on the output.
    Rect ToScreen(const Rect& canvasRect) const;
    void DrawQuad(const Texture& texture, const Rect& src, const ScreenQuad& quad, Color tint) const;
    // A plain coloured quad. Unturned ones are filled rects: a stretched 1x1 texture would vanish
    // when a mask cuts it (the cut is taken from the texture's single pixel).
    void FillQuad(const ScreenQuad& quad, Color color) const;
};

}  // namespace engine::ui
