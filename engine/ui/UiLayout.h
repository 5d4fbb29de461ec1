#pragma once

namespace engine::ui {

class RectTransform;

// The UI pass before drawing and before pointer routing: top down through every canvas,
// each rect follows its parent, size fitters size their rects and layout groups place their
// children.
class UiLayout {
  public:
    static void RefreshAll();
    // The same for one subtree at once (after building or changing it in code).
    static void Rebuild(RectTransform& root);
};

}  // namespace engine::ui
