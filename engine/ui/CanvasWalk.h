#pragma once

#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

// A graphic with what its parents leave it: the alpha of its canvas groups, whether it may be
// used and hit, and the clip of its masks (canvas space).
struct UiNode {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool draws = true;
    bool clipped = false;
    Rect clip;
};

// Walks the enabled canvases in drawing order (bottom first), each tree in sibling order.
class CanvasWalk {
  public:
    static std::vector<UiNode> Collect();
    // What the canvas groups above an object (itself included) allow: alpha, interactable,
    // blocks raycasts.
    static UiNode InheritedState(GameObject& obj);
};

}  // namespace engine::ui
