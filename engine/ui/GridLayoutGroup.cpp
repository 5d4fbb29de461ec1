/*
 * Lays children out in equal cells. GridShape turns a child count into columns and rows, and both
 * PreferredSize and Arrange build on it, so the size asked for and the placement follow the same
 * constraint. The exception is the flexible width, which PreferredSize picks without looking at
 * the current rect. Arrange then aligns the whole block of cells in the padded area and hands each
 * cell to PlaceChild.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/VisualDigest.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

uint64_t GridLayoutGroup::VisualState() const {
    return VisualDigest()
        .Add(LayoutGroup::VisualState())
        .Add(cellSize)
        .Add(spacing)
        .Add(static_cast<int>(startCorner))
        .Add(static_cast<int>(startAxis))
        .Add(static_cast<int>(constraint))
        .Add(constraintCount)
        .Value();
}

Vec2 GridLayoutGroup::GridShape(int n) const {
    if (n <= 0) return {0, 0};
    int count = std::max(1, constraintCount);
    int cols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = count;
    } else if (constraint == Constraint::FixedRowCount) {
        // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        cols = (n + count - 1) / count;
    } else {
        float inner = rect().size().x - padding.left - padding.right;
        // Adding one spacing pays for the gap the last column doesn't have. An inner width of 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the 0.001 keeps float
        // error from dropping the third.
        cols = std::max(
            1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    cols = std::clamp(cols, 1, n);
    int rows = (n + cols - 1) / cols;
    // The asked row count wins over the division above: 4 children in 3 rows get 2 columns, which
    // would need only 2 rows, yet 3 are kept.
    if (constraint == Constraint::FixedRowCount) rows = std::min(count, n);
    return {static_cast<float>(cols), static_cast<float>(rows)};
}

float GridLayoutGroup::PreferredSize(int axis) const {
    int n = static_cast<int>(LayoutUtility::LayoutChildren(rect()).size());
    Vec2 shape = GridShape(n);
    if (axis == 0) {
        int cols = static_cast<int>(shape.x);
        // A near-square guess, independent of the current width: 10 children ask for 4 columns.
        if (constraint == Constraint::Flexible) cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n))));
        return padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    }
    int rows = static_cast<int>(shape.y);
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::Arrange() {
    auto children = LayoutUtility::LayoutChildren(rect());
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Vec2 shape = GridShape(n);
    int cols = static_cast<int>(shape.x), rows = static_cast<int>(shape.y);
    Vec2 size = rect().size();
    float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
    float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    // A block larger than the inner area makes the slack negative, so it then overflows on the
    // sides the alignment leaves free.
    float x0 = padding.left + (innerW - blockW) * AnchorFractionX(childAlignment);
    float y0 = padding.top + (innerH - blockH) * AnchorFractionY(childAlignment);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // The vertical axis fills a column before moving on: with 2 rows, child 3 lands in column
        // 1, row 1.
        int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
        // Corners only mirror the indices, so the block itself stays where the alignment put it.
        if (fromRight) col = cols - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        PlaceChild(*children[static_cast<size_t>(i)], x0 + col * (cellSize.x + spacing.x),
                   y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace engine::ui
