#pragma once

#include <vector>

#include "engine/core/ChangeMark.h"
#include "engine/math/Vec.h"

namespace engine {

class GameObject;

// Position, rotation (Euler degrees; z turns in the screen plane) and scale, with a parent.
// World placement composes scale and the z rotation; x and y rotations are kept for views
// that fake depth (a tile's flip) and do not affect children.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { Keep(localPosition_, p); }
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) { Keep(localEuler_, e); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { Keep(localScale_, s); }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    float worldRotationZ() const;
    Vec3 eulerAngles() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root();
    bool IsChildOf(const Transform* other) const;

  private:
    friend class World;
    void DetachChild(Transform* child);
    // Writes a placement, marking a change only when it is one.
    static void Keep(Vec3& field, Vec3 value) {
        if (field == value) return;
        field = value;
        ChangeMark::Mark();
    }

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
