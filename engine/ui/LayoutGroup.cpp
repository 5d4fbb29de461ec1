#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& LayoutGroup::rect() const {
    return *gameObject().GetComponent<RectTransform>();
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float w, float h) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = {w, h};
    child.SetAnchoredPosition({x + w * child.pivot.x, -(y + h * (1 - child.pivot.y))});
}

}  // namespace engine::ui
