/*
 * Converts points, scale and rotation between local and world space by walking the parent chain on
 * each call; no world value is cached, so moving a parent shows in its children at once. It also
 * maintains the tree itself: parent_ and the parent's children_ must agree, and the order of
 * children_ is the sibling order. Edits to either call ChangeMark::Mark.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
Vec3 RotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
Vec3 SafeDiv(Vec3 a, Vec3 b) {
    // An axis with zero scale cannot be inverted, so it yields 0 rather than infinity or NaN.
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}
}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    // The order is scale, rotate, then move. Local (1,0,0) with scale 2, rotation 90 and position
    // (5,0,0) becomes (2,0,0), (0,2,0) and finally (5,2,0).
    Vec3 p = RotateZ(Vec3::Scale(local, localScale_), localEuler_.z) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes the outermost ancestor first, then this transform's steps in the reverse order of
    // TransformPoint.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return SafeDiv(RotateZ(p - localPosition_, -localEuler_.z), localScale_);
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    Keep(localPosition_, parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

float Transform::worldRotationZ() const {
    return localEuler_.z + (parent_ ? parent_->worldRotationZ() : 0.f);
}

Vec3 Transform::eulerAngles() const {
    return {localEuler_.x, localEuler_.y, worldRotationZ()};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Parenting to itself or to a descendant would close a loop, and the walks up the chain would
    // not end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world placement has to be read while the old parent is still linked.
    Vec3 world = position();
    Vec3 worldScale = lossyScale();
    float worldRot = worldRotationZ();
    if (parent_) parent_->DetachChild(this);
    parent_ = parent;
    ChangeMark::Mark();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        localScale_ = parent_ ? SafeDiv(worldScale, parent_->lossyScale()) : worldScale;
        // A world rotation of 30 under a parent turned by 90 gives a local z of -60.
        localEuler_.z = worldRot - (parent_ ? parent_->worldRotationZ() : 0.f);
        SetPosition(world);
    }
}

void Transform::DetachChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    ChangeMark::Mark();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    // The index counts the siblings left after removal: in A, B, C, moving A to 1 gives B, A, C,
    // and any index above 2 puts it last.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    ChangeMark::Mark();
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring the huge index down to the end of the list.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

}  // namespace engine
