#pragma once

#include "engine/math/Vec.h"

// Quadratic Bezier curves.
class Benzier {
  public:
    // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2
    static engine::Vec3 BenzierCalculator(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2) {
        const float u = 1.0f - t;
        return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
    }
};
