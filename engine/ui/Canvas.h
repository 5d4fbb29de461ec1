#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

// A screen-space overlay: its object's tree is drawn over the world, fitted to the reference
// canvas. Canvases draw by sorting order (ties in the order they were enabled); a canvas
// nested in another draws with its parent unless it overrides the sorting.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Whether pointer raycasts look at this canvas (a canvas without a raycaster in an editor).
    bool raycasting = true;

    bool isRootCanvas() const;
    // Draws as its own layer: a root canvas, or a nested one that overrides the sorting.
    bool drawsSeparately() const { return isRootCanvas() || overrideSorting; }
    Canvas* rootCanvas();

    // Enabled canvases that draw separately, in drawing order (bottom first).
    static std::vector<Canvas*> SortedCanvases();

    void Awake() override;
    uint64_t VisualState() const override;

    void OnEnable() override;
    void OnDisable() override;

  private:
    long enableSerial_ = 0;
};

}  // namespace engine::ui
