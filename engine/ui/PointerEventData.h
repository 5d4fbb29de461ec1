#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vec.h"

namespace engine::ui {

// One pointer as the event system follows it from press to release. Screen positions are
// output pixels, y down (as Input and the camera use them); canvas positions are canvas
// units, y up (as rect transforms use them).
struct PointerEventData {
    enum class InputButton { Left, Right, Middle };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 canvasPosition;
    Vec2 canvasDelta;
    Vec2 pressCanvasPosition;
    Vec2 scrollDelta;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag starts only once the pointer has left the threshold; a handler may switch it off
    // (a slider follows the pointer at once).
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    // What the press hit, what took the press, what takes the drag, what is under the pointer.
    Ref<GameObject> pointerPressRaycast;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerCurrentRaycast;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
