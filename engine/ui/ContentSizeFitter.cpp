/*
 * Sets the object's rect to the minimum or preferred size of its content, each axis by its own
 * mode. An unconstrained axis keeps its size, and an object without a RectTransform is left alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/VisualDigest.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

uint64_t ContentSizeFitter::VisualState() const {
    return VisualDigest().Add(static_cast<int>(horizontalFit)).Add(static_cast<int>(verticalFit)).Value();
}

void ContentSizeFitter::Fit() {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (!rt) return;
    FitMode modes[2] = {horizontalFit, verticalFit};
    // Width comes first and is written before the height is measured; the other way round, the
    // height would be measured against the old width.
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        float size = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                     : LayoutUtility::GetPreferredSize(*rt, axis);
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

}  // namespace engine::ui
