#pragma once

#include "engine/math/Vec.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in cells of one size, row by row (or column by column), from a start corner.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    float PreferredSize(int axis) const override;
    uint64_t VisualState() const override;
    // Columns and rows for n children at the current width.
    Vec2 GridShape(int n) const;
};

}  // namespace engine::ui
