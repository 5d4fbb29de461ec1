/*
 * Keeps a shared list of the enabled box colliders and answers which of them lie under a point.
 * Colliders add and remove themselves as they are enabled and disabled, and the queries walk that
 * list.
 */
#include "engine/scene2d/BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Enabled colliders of active objects, in enable order; queries scan only these.
std::vector<BoxCollider2D*>& Enabled() {
    static std::vector<BoxCollider2D*> list;
    return list;
}
}  // namespace

void BoxCollider2D::OnEnable() {
    Enabled().push_back(this);
}
void BoxCollider2D::OnDisable() {
    std::erase(Enabled(), this);
}

// The box stays aligned to the axes, as only scale enters its size. A width of 2 under a scale of
// -3 gives 6, since the sign is dropped.
Rect BoxCollider2D::WorldBounds() const {
    Vec3 s = transform().lossyScale();
    Vec3 c = transform().TransformPoint({offset.x, offset.y, 0});
    float w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

bool BoxCollider2D::OverlapPoint(Vec2 point) const {
    return isActiveAndEnabled() && WorldBounds().Contains(point);
}

static bool InMask(const GameObject& g, int mask) {
    // A mask of -1 accepts any layer, even one outside 0 to 31. Otherwise the range check keeps
    // the shift valid; mask 4 accepts only layer 2.
    return mask == -1 || (g.layer >= 0 && g.layer < 32 && (mask >> g.layer) & 1);
}

// Where boxes overlap, the one enabled earliest wins.
BoxCollider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    for (BoxCollider2D* c : Enabled())
        if (InMask(c->gameObject(), layerMask) && c->OverlapPoint(point)) return c;
    return nullptr;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<BoxCollider2D*> out;
    for (BoxCollider2D* c : Enabled())
        if (InMask(c->gameObject(), layerMask) && c->OverlapPoint(point)) out.push_back(c);
    return out;
}

}  // namespace engine
