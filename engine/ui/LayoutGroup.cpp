/*
 * Holds what layout groups share: the digest of the common settings, access to the group's own
 * rect, and the conversion from top-left coordinates to anchored ones.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/VisualDigest.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

uint64_t LayoutGroup::VisualState() const {
    return VisualDigest()
        .Add(padding.left)
        .Add(padding.right)
        .Add(padding.top)
        .Add(padding.bottom)
        .Add(static_cast<int>(childAlignment))
        .Value();
}

RectTransform& LayoutGroup::rect() const {
    return *gameObject().GetComponent<RectTransform>();
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float w, float h) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = {w, h};
    // The anchored position locates the pivot, with y up: a 100 x 40 child at (10, 20) with a
    // centred pivot goes to (60, -40).
    child.SetAnchoredPosition({x + w * child.pivot.x, -(y + h * (1 - child.pivot.y))});
}

}  // namespace engine::ui
