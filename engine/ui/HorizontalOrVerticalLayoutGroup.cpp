/*
 * Arranges children along one main axis, with the other axis handled per child. The constructor's
 * axis index (0 horizontal, 1 vertical) selects entries from small per-axis arrays, so rows and
 * columns share the same code. Arrange first measures the children and hands out spare room, then
 * walks them once to place them; ChildSize is used by both Arrange and PreferredSize, which keeps
 * their measurements in step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/VisualDigest.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

uint64_t HorizontalOrVerticalLayoutGroup::VisualState() const {
    return VisualDigest()
        .Add(LayoutGroup::VisualState())
        .Add(spacing)
        .Add(childControlWidth)
        .Add(childControlHeight)
        .Add(childForceExpandWidth)
        .Add(childForceExpandHeight)
        .Add(reverseArrangement)
        .Value();
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    // Without control the child's present size is the input, so it is read here and written back
    // unchanged by Arrange.
    if (control) return LayoutUtility::GetPreferredSize(child, axis);
    Vec2 s = child.size();
    return axis == 0 ? s.x : s.y;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    auto children = LayoutUtility::LayoutChildren(rect());
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float total = 0;
    for (RectTransform* c : children) {
        float s = ChildSize(*c, axis);
        // Sizes add up along the main axis; across it the largest child decides.
        total = axis == mainAxis_ ? total + s : std::max(total, s);
    }
    // The count is unsigned, so without the size check an empty group would wrap around to a huge
    // spacing.
    if (axis == mainAxis_ && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return pad + total;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto children = LayoutUtility::LayoutChildren(rect());
    if (children.empty()) return;
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const int main = mainAxis_, cross = 1 - mainAxis_;
    Vec2 size = rect().size();
    float inner[2] = {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    float start[2] = {padding.left, padding.top};
    bool control[2] = {childControlWidth, childControlHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    float align[2] = {AnchorFractionX(childAlignment), AnchorFractionY(childAlignment)};

    std::vector<float> sizes, slots, weights;
    float total = 0, weightSum = 0;
    for (RectTransform* c : children) {
        float s = ChildSize(*c, main);
        float w = LayoutUtility::GetFlexibleSize(*c, main);
        // Forced expansion gives every child a weight of at least 1; a child with flexible size 3
        // still gets three times the share of a plain one.
        if (expand[main]) w = std::max(w, 1.f);
        sizes.push_back(s);
        // A slot is the room reserved for a child, which may end up larger than the child itself.
        slots.push_back(s);
        weights.push_back(w);
        total += s;
        weightSum += w;
    }
    total += spacing * static_cast<float>(children.size() - 1);
    float spare = inner[main] - total;
    // Children of 50 and 100 with spacing 10 in an inner width of 300 leave 140 spare; equal
    // weights make the slots 120 and 170, which with the spacing fill the 300 exactly.
    if (spare > 0 && weightSum > 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            float extra = spare * weights[i] / weightSum;
            slots[i] += extra;
            if (control[main]) sizes[i] += extra;
        }
        total = inner[main];
    }
    // Children that don't fit start at the padding edge and run over the far end, whatever the
    // alignment.
    float pos = start[main] + std::max(0.f, inner[main] - total) * align[main];
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        float crossSize = control[cross]
                              ? (expand[cross] ? inner[cross] : LayoutUtility::GetPreferredSize(c, cross))
                              : (cross == 0 ? c.size().x : c.size().y);
        float crossPos = start[cross] + (inner[cross] - crossSize) * align[cross];
        // Nonzero only for an uncontrolled child in a widened slot: it keeps its size and is
        // aligned within the slot.
        float mainPos = pos + (slots[i] - sizes[i]) * align[main];
        if (main == 0)
            PlaceChild(c, mainPos, crossPos, sizes[i], crossSize);
        else
            PlaceChild(c, crossPos, mainPos, crossSize, sizes[i]);
        pos += slots[i] + spacing;
    }
}

}  // namespace engine::ui
