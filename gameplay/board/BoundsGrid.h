#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace Gameplays::Zorvik {

// Boxes filed by the grid cells they overlap, so that a point query looks only at the boxes
// near the point. Each cell lists its boxes in the order they were added.
class BoundsGrid {
  public:
    explicit BoundsGrid(float cellSize) : cellSize_(cellSize) {}

    void Clear() { cells_.clear(); }

    void Add(int index, engine::Rect bounds) {
        if (bounds.w < 0 || bounds.h < 0) return;
        const int x0 = Cell(bounds.x), x1 = Cell(bounds.x + bounds.w);
        const int y0 = Cell(bounds.y), y1 = Cell(bounds.y + bounds.h);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                cells_[Key(cx, cy)].push_back(index);
    }

    // Every box that may hold the point (all that do, perhaps more), in the order added.
    const std::vector<int>& Near(engine::Vec2 point) const {
        auto it = cells_.find(Key(Cell(point.x), Cell(point.y)));
        return it == cells_.end() ? none_ : it->second;
    }

  private:
    int Cell(float v) const { return static_cast<int>(std::floor(v / cellSize_)); }
    static uint64_t Key(int cx, int cy) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
    }

    float cellSize_;
    std::unordered_map<uint64_t, std::vector<int>> cells_;
    std::vector<int> none_;
};

}  // namespace Gameplays::Zorvik
