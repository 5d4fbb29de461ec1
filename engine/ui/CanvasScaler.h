#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/render/Letterbox.h"

namespace engine::ui {

// The portrait reference canvas fitted into the output (see Letterbox). Canvas points here are
// in canvas units with y up from the canvas's bottom-left corner, the space RectTransforms work
// in; screen points are output pixels with y down.
class CanvasScaler {
  public:
    static constexpr Vec2 kReferenceResolution{720, 1280};

    // For the current output size (Camera::OutputSize, which the host keeps up to date).
    static Letterbox CurrentLetterbox();
    // Output pixels per canvas unit.
    static float Scale();
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);
    // A canvas-space rect (y up) as an output rect (y down).
    static Rect CanvasRectToScreen(const Rect& canvasRect);
};

}  // namespace engine::ui
