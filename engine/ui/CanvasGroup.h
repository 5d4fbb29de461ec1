#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Fades and gates a whole subtree: alpha multiplies down the tree, and a group that is not
// interactable (or does not block raycasts) makes every child so too, unless a child group
// ignores its parents.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine::ui
