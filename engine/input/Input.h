#pragma once

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/math/Vec.h"

namespace engine {

// What game code reads of the pointer and the keys this frame (the current world's input).
// Screen positions are output pixels with y down, as Camera::ScreenToWorldPoint takes them.
class Input {
  public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    // The pointer in canvas units (y up from the canvas's bottom-left corner).
    static Vec2 mouseCanvasPosition();
    static Vec2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKeyDown(Key key);
    // "Cancel" is the back key; other names are unknown and read false.
    static bool GetButtonDown(const std::string& name);
    static bool anyKeyDown();
};

}  // namespace engine
