/*
 * Holds an axis-aligned rectangle as a corner and a size.
 */
#pragma once

#include "engine/math/Vec.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // Edges are inclusive, so touching rects both contain a point on their shared edge.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
