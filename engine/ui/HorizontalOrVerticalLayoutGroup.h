#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in a row (horizontal) or a column (vertical), `spacing` apart. With control of the
// child size a child takes its preferred size (and a share of the spare room when it is
// flexible or the group forces expansion); without, it keeps its own size. The block sits in
// the rect by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void Arrange() override;
    float PreferredSize(int axis) const override;
    uint64_t VisualState() const override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

  private:
    float ChildSize(const RectTransform& child, int axis) const;
    int mainAxis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace engine::ui
