#pragma once

#include <vector>

namespace engine::ui {

class RectTransform;

// Sizes of UI objects as layout sees them. Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
  public:
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    // The active children a layout group places (not ignoring layout), in sibling order.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& parent);
};

}  // namespace engine::ui
