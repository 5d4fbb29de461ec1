#pragma once

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places its active children inside its rect (less the padding) every UI pass.
class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sets the children's anchors, positions and (where it controls them) sizes.
    virtual void Arrange() = 0;
    // The size the group needs for its children along an axis (0 horizontal, 1 vertical).
    virtual float PreferredSize(int axis) const = 0;
    uint64_t VisualState() const override;

  protected:
    RectTransform& rect() const;
    // Puts a child at (x, y) from the parent's top-left corner (y down) with that size.
    static void PlaceChild(RectTransform& child, float x, float y, float w, float h);
};

}  // namespace engine::ui
