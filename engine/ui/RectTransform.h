#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine::ui {

// The rectangle of a UI object inside its parent's, in canvas units with y up. The anchors
// are fractions of the parent's rect; the pivot is the fraction of this rect that sits at the
// object's position. The anchored position is the pivot's offset from the anchor reference
// point, and the object's transform local position follows it (so transform tweens and
// transform().position() work in canvas space). A change made to the transform's local
// position directly is taken over as a new anchored position.
class RectTransform : public Component {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // Of the object's own RectTransform; nullptr for a non-UI object.
    static RectTransform* Of(GameObject& obj);

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // The rect relative to the pivot, in this object's local units (before its scale).
    Rect rect() const;
    Vec2 size() const {
        Rect r = rect();
        return {r.w, r.h};
    }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();
    // Anchors and pivot at one point of the parent (fractions), with this size and offset.
    void Place(Vec2 anchor, Vec2 size, Vec2 offset = {}, Vec2 pivotAt = {0.5f, 0.5f});

    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    // Axis-aligned bounds of the corners in canvas space.
    Rect CanvasRect() const;
    bool ContainsCanvasPoint(Vec2 canvasPoint) const;

    RectTransform* parentRect() const;
    uint64_t VisualState() const override;

    // Writes the transform's local position from the anchored position and the parent's
    // rect. The UI pass calls it every frame, top down.
    void Sync();
    // The same when the parent's rect is known (none: no UI parent); writes nothing when
    // neither that rect nor the transform moved since the last time.
    void SyncWithin(const Rect* parent);
    // The rect inside a parent of that size.
    Rect RectFor(Vec2 parentSize) const;

  private:
    Vec2 AnchorReference() const;
    Vec2 ReferenceIn(const Rect& parent) const;
    void Place(Vec2 ref);
    void AdoptTransformChange() const;

    mutable Vec2 anchored_{};
    mutable Vec2 lastLocal_{};
    mutable Vec2 lastRef_{};
    mutable bool synced_ = false;
};

}  // namespace engine::ui
