/*
 * Turns anchors, pivot and size into a rectangle and keeps the transform's local position in step
 * with the anchored position. Sizes are worked out on demand by walking up the parents, while
 * positions are written by Sync or SyncWithin, which end in the private Place. Place records what
 * it wrote and against which reference point; AdoptTransformChange compares the transform with
 * that record to notice a move made from outside. Parents have to be synced before their children
 * for canvas-space results to be current.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VisualDigest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::ui {

RectTransform* RectTransform::Of(GameObject& obj) {
    return obj.GetComponent<RectTransform>();
}

uint64_t RectTransform::VisualState() const {
    return VisualDigest().Add(anchorMin).Add(anchorMax).Add(pivot).Add(sizeDelta).Value();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::RectFor(Vec2 parentSize) const {
    // The anchors take a share of the parent and sizeDelta is added to it: a parent 800 wide with
    // anchors 0.25 to 0.75 and a sizeDelta of -20 gives 380.
    Vec2 s{parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
           parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    // The pivot is the origin, so a 200 by 100 rect with pivot (0.5, 0) starts at (-100, 0).
    return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

Rect RectTransform::rect() const {
    Vec2 parentSize = CanvasScaler::kReferenceResolution;
    if (RectTransform* p = parentRect()) parentSize = p->size();
    return RectFor(parentSize);
}

Vec2 RectTransform::ReferenceIn(const Rect& pr) const {
    Vec2 refMin{pr.x + pr.w * anchorMin.x, pr.y + pr.h * anchorMin.y};
    Vec2 refMax{pr.x + pr.w * anchorMax.x, pr.y + pr.h * anchorMax.y};
    return {refMin.x + (refMax.x - refMin.x) * pivot.x, refMin.y + (refMax.y - refMin.y) * pivot.y};
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    return ReferenceIn(p->rect());
}

void RectTransform::AdoptTransformChange() const {
    Vec2 local = transform().localPosition().xy();
    // Before the first write there is nothing to compare with. After it, a differing position is
    // turned back into an offset from the reference point used then, not from where the parent is
    // now.
    if (synced_ && !(local == lastLocal_)) {
        anchored_ = local - lastRef_;
        lastLocal_ = local;
    }
}

Vec2 RectTransform::anchoredPosition() const {
    AdoptTransformChange();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchored_ = p;
    // Drops the record of the last write, so that Sync does not take the transform's present
    // position as a newer value and overwrite p.
    synced_ = false;
    Sync();
}

void RectTransform::Sync() {
    if (Canvas* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) {
        // The root canvas covers the reference canvas: its pivot sits at the canvas's middle.
        anchorMin = anchorMax = pivot = {0.5f, 0.5f};
        sizeDelta = CanvasScaler::kReferenceResolution;
        anchored_ = CanvasScaler::kReferenceResolution * 0.5f;
    } else {
        // This must come before Place, which overwrites the local position and would lose a direct
        // move.
        AdoptTransformChange();
    }
    Place(parentRect() ? AnchorReference() : Vec2{});
}

void RectTransform::SyncWithin(const Rect* parent) {
    if (Canvas* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas()) {
        Sync();
        return;
    }
    const Vec2 ref = parent ? ReferenceIn(*parent) : Vec2{};
    // The last write left local = ref + anchored: the same inputs would write the same place.
    if (synced_ && ref == lastRef_ && transform().localPosition().xy() == lastLocal_) return;
    AdoptTransformChange();
    Place(ref);
}

void RectTransform::Place(Vec2 ref) {
    Vec2 local = ref + anchored_;
    Vec3 lp = transform().localPosition();
    // Layout is two-dimensional, so z is passed through unchanged.
    transform().SetLocalPosition({local.x, local.y, lp.z});
    lastLocal_ = local;
    lastRef_ = ref;
    synced_ = true;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 parentSize = parentRect() ? parentRect()->size() : CanvasScaler::kReferenceResolution;
    int i = static_cast<int>(axis);
    // The inverse of RectFor: with a parent 800 wide and anchors 0 to 1, a size of 300 needs a
    // sizeDelta of -500.
    if (i == 0)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    Sync();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    // Both axes are read because only the one the edge belongs to is replaced; the other keeps its
    // offset.
    Vec2 a = anchoredPosition();
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool end = edge == Edge::Right || edge == Edge::Top;
    float anchor = end ? 1.f : 0.f;
    if (horizontal) {
        anchorMin.x = anchorMax.x = anchor;
        sizeDelta.x = size;
        // The offset runs from the edge to the pivot, and is negative from the right or top. Right
        // edge, inset 10, size 100, pivot 0.5 gives -10 - 50 = -60.
        a.x = end ? -inset - size * (1 - pivot.x) : inset + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = anchor;
        sizeDelta.y = size;
        a.y = end ? -inset - size * (1 - pivot.y) : inset + size * pivot.y;
    }
    SetAnchoredPosition(a);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 offset, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    sizeDelta = size;
    SetAnchoredPosition(offset);
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    const Transform& t = transform();
    auto at = [&](float x, float y) { return t.TransformPoint({x, y, 0}).xy(); };
    return {at(r.x, r.y), at(r.x, r.y + r.h), at(r.x + r.w, r.y + r.h), at(r.x + r.w, r.y)};
}

Rect RectTransform::CanvasRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    // Testing in local space respects rotation and scale, where CanvasRect would also accept
    // points in the corners of a rotated rect's bounds.
    Vec3 local = transform().InverseTransformPoint({canvasPoint.x, canvasPoint.y, 0});
    return rect().Contains(local.xy());
}

}  // namespace engine::ui
