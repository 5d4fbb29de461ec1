/*
 * Compares the grid's point lookup with a plain scan over all boxes. The grid may return extra
 * candidates near a point, so both sides filter with the same Contains before they are compared.
 * Equal lists mean that no box is missed, none comes twice and the order of adding is kept.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gameplay/board/BoundsGrid.h"

using engine::Rect;
using engine::Vec2;
using Gameplays::Zorvik::BoundsGrid;

namespace {

// The boxes holding the point, by a plain scan: what the grid must never miss.
std::vector<int> Holding(const std::vector<Rect>& boxes, Vec2 p) {
    std::vector<int> out;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].Contains(p)) out.push_back(static_cast<int>(i));
    return out;
}

// The grid's candidates that hold the point, in the grid's order.
std::vector<int> Found(const BoundsGrid& grid, const std::vector<Rect>& boxes, Vec2 p) {
    std::vector<int> out;
    for (int i : grid.Near(p))
        if (boxes[static_cast<size_t>(i)].Contains(p)) out.push_back(i);
    return out;
}

TEST(BoundsGridTest, FindsEveryBoxHoldingAPointInTheOrderAdded) {
    // The fixed seed repeats the same boxes in each run. Sizes up to 3.5 against cells of 1.52
    // make many boxes span several cells, and negative positions cover cells left of and below
    // zero.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-12, 12), size(0.2f, 3.5f);
    std::vector<Rect> boxes;
    BoundsGrid grid(1.52f);
    for (int i = 0; i < 300; ++i) {
        boxes.push_back({pos(rng), pos(rng), size(rng), size(rng)});
        grid.Add(i, boxes.back());
    }
    for (int k = 0; k < 5000; ++k) {
        const Vec2 p{pos(rng), pos(rng)};
        ASSERT_EQ(Found(grid, boxes, p), Holding(boxes, p)) << p.x << "," << p.y;
    }
    // Points on the edges and corners, where a box ends exactly on a cell line.
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Rect& b = boxes[i];
        // Whether an edge belongs to a box is left to Contains; the grid only has to offer the box
        // as a candidate.
        for (Vec2 p :
             {Vec2{b.x, b.y}, Vec2{b.x + b.w, b.y + b.h}, Vec2{b.x + b.w, b.y}, Vec2{b.x, b.y + b.h}})
            ASSERT_EQ(Found(grid, boxes, p), Holding(boxes, p)) << "corner of box " << i;
    }
    // The sides lie on multiples of 1.52, and the two boxes share just the corner (0, 0). Rounding
    // to the wrong side of a cell line would lose one of them.
    const std::vector<Rect> onLines{{-1.52f, 0, 1.52f, 1.52f}, {0, -3.04f, 3.04f, 3.04f}};
    BoundsGrid lines(1.52f);
    for (size_t i = 0; i < onLines.size(); ++i)
        lines.Add(static_cast<int>(i), onLines[i]);
    for (Vec2 p : {Vec2{0, 0}, Vec2{0, 1.52f}, Vec2{-1.52f, 0}, Vec2{3.04f, 0}, Vec2{0, -3.04f}})
        EXPECT_EQ(Found(lines, onLines, p), Holding(onLines, p)) << p.x << "," << p.y;
}

TEST(BoundsGridTest, EmptyBoxesAndClearedGridsHoldNothing) {
    BoundsGrid grid(1.52f);
    // With negative sizes this box would reach from -1 to 0 if its sides were swapped, so the
    // point at -0.5 shows that it is not stored at all.
    grid.Add(0, {0, 0, -1, -1});
    EXPECT_TRUE(grid.Near({-0.5f, -0.5f}).empty());
    grid.Add(1, {0, 0, 1, 1});
    EXPECT_FALSE(grid.Near({0.5f, 0.5f}).empty());
    grid.Clear();
    EXPECT_TRUE(grid.Near({0.5f, 0.5f}).empty());
}

}  // namespace
