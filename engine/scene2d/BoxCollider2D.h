#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

// An axis-aligned box in its object's plane, for point queries (no physics simulation).
class BoxCollider2D : public Component {
  public:
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    Rect WorldBounds() const;
    bool OverlapPoint(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;
};

// Point queries against enabled box colliders of active objects.
class Physics2D {
  public:
    // layerMask: bit n selects layer n; -1 for all.
    static BoxCollider2D* OverlapPoint(Vec2 point, int layerMask = -1);
    static std::vector<BoxCollider2D*> OverlapPointAll(Vec2 point, int layerMask = -1);
};

}  // namespace engine
