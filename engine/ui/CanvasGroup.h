#pragma once

#include "engine/core/Component.h"
#include "engine/core/VisualDigest.h"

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

    uint64_t VisualState() const override {
        return VisualDigest()
            .Add(alpha)
            .Add(interactable)
            .Add(blocksRaycasts)
            .Add(ignoreParentGroups)
            .Value();
    }
};

}  // namespace engine::ui
