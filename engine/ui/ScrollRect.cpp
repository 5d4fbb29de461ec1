/*
 * Moves a content rect behind a view rect in answer to drags, the wheel, inertia and normalised
 * positions. UpdateBounds measures both rects in the view's local space, and CalculateOffset uses
 * those cached bounds to tell how far the content has left a gap, so the bounds have to be
 * refreshed before it is asked. The drag handlers place the content directly; LateUpdate then
 * springs it back, lets it glide or samples its speed. Its last step, NotifyIfMoved, reports
 * changes and stores the position that the next speed sample is measured from.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Resistance past the edge: the result grows ever more slowly and stays below viewSize. Pulling
// 100 beyond a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target (the usual smooth-damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below from meeting a zero smoothTime.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the step has passed the target; it then lands exactly there, which makes the
    // velocity zero, so the spring does not swing back. Needs dt above zero.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

float& Axis(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float AxisOf(Vec2 v, int a) {
    return a == 0 ? v.x : v.y;
}

}  // namespace

// Without a viewport, the object's own rect is the view.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    viewBounds_ = view->rect();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    auto corners = c->GetWorldCorners();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    // All four corners are needed, since a rotation between content and view can make any of them
    // the outermost.
    for (Vec2 p : corners) {
        Vec3 l = view->transform().InverseTransformPoint({p.x, p.y, 0});
        x0 = std::min(x0, l.x);
        y0 = std::min(y0, l.y);
        x1 = std::max(x1, l.x);
        y1 = std::max(y1, l.y);
    }
    Rect b{x0, y0, x1 - x0, y1 - y0};
    // A content smaller than the view behaves as if it filled it, around its pivot.
    Vec2 pivot = c->pivot;
    // Content 100 wide in a view of 300 grows by 200. With pivot 0 its left edge stays, with 0.5
    // it moves 100 to the left. Afterwards the content is at least as large as the view, which
    // CalculateOffset and the normalised positions build on.
    if (b.w < viewBounds_.w) {
        float grow = viewBounds_.w - b.w;
        b.x -= grow * pivot.x;
        b.w = viewBounds_.w;
    }
    if (b.h < viewBounds_.h) {
        float grow = viewBounds_.h - b.h;
        b.y -= grow * pivot.y;
        b.h = viewBounds_.h;
    }
    contentBounds_ = b;
}

// Returns the correction that closes the gap the content would leave after moving by delta. With a
// view from 0 to 100 and content from 0 to 300, a delta of 20 leaves 20 free on the left and gives
// -20. Zero means the view stays covered.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    float minX = contentBounds_.x + delta.x, maxX = contentBounds_.x + contentBounds_.w + delta.x;
    float minY = contentBounds_.y + delta.y, maxY = contentBounds_.y + contentBounds_.h + delta.y;
    float vMinX = viewBounds_.x, vMaxX = viewBounds_.x + viewBounds_.w;
    float vMinY = viewBounds_.y, vMaxY = viewBounds_.y + viewBounds_.h;
    if (horizontal) {
        if (minX > vMinX)
            offset.x = vMinX - minX;
        else if (maxX < vMaxX)
            offset.x = vMaxX - maxX;
    }
    if (vertical) {
        if (maxY < vMaxY)
            offset.y = vMaxY - maxY;
        else if (minY > vMinY)
            offset.y = vMinY - minY;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    // A direction that is switched off keeps its current coordinate, whatever the caller asks for.
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    // Keeps contentBounds_ matching the new position for whoever reads it next.
    UpdateBounds();
}

Vec2 ScrollRect::LocalCursor(const PointerEventData& e) const {
    RectTransform* view = viewRect();
    if (!view) return {};
    return view->transform().InverseTransformPoint({e.canvasPosition.x, e.canvasPosition.y, 0}).xy();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // The cursor is kept in view space, which does not move along with the content.
    pointerStart_ = LocalCursor(e);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Worked out from the start of the drag and not from the last event, so the resistance applied
    // below does not add up from one event to the next.
    Vec2 pos = contentStart_ + (LocalCursor(e) - pointerStart_);
    Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
    pos += offset;
    // The offset has already put the content at its edge; subtracting the damped part lets it
    // stretch past that edge again by less than the pointer moved.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, viewBounds_.w);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, viewBounds_.h);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is left alone, so LateUpdate can let the content glide on.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vec2 delta = e.scrollDelta;
    // A plain wheel scrolls whichever way the view moves.
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    // The larger component wins: a horizontal-only view turns (0, 2) into x = 2.
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    // Wheel up shows what is above: the content moves down.
    Vec2 pos = content->anchoredPosition() + Vec2{delta.x, -delta.y} * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate finds the gap and springs it back.
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
    SetContentAnchoredPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({0, 0});
    if (!dragging_ && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0)) {
        Vec2 pos = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Each axis is handled by itself: one may spring back to its edge while the other
            // still glides.
            if (movementType == MovementType::Elastic && AxisOf(offset, a) != 0) {
                float speed = AxisOf(velocity, a);
                Axis(pos, a) =
                    SmoothDamp(AxisOf(c->anchoredPosition(), a),
                               AxisOf(c->anchoredPosition(), a) + AxisOf(offset, a), speed, elasticity, dt);
                // Speeds below one unit per second are cut to zero, or the decay would go on
                // without a visible effect.
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity, a) = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, so the decay does
                // not depend on the frame rate: a rate of 0.25 over half a second leaves half.
                Axis(velocity, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(AxisOf(velocity, a)) < 1) Axis(velocity, a) = 0;
                Axis(pos, a) += AxisOf(velocity, a) * dt;
            } else {
                Axis(velocity, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the position from the previous NotifyIfMoved, so this has to
        // run before the call below.
        Vec2 now = c->anchoredPosition();
        Vec2 fresh = (now - prevPosition_) / dt;
        // Blending evens out jerky pointer movement: a frame of 0.02 s takes a fifth of the fresh
        // speed, one of 0.1 s or more all of it.
        velocity = Vec2::Lerp(velocity, fresh, std::min(1.f, dt * 10));
    }
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 pos = c->anchoredPosition();
    // A resized view or content counts as a change too. The first call only records the state and
    // raises no event.
    bool moved = !hasPrev_ || !(pos == prevPosition_) || !(viewBounds_ == prevViewBounds_) ||
                 !(contentBounds_ == prevContentBounds_);
    // Stored before the event is raised, so a listener that moves the content is noticed on the
    // next call.
    prevPosition_ = pos;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    if (moved && hasPrev_) onValueChanged.Invoke(normalizedPosition());
    hasPrev_ = true;
}

Vec2 ScrollRect::normalizedPosition() const {
    // Refreshes the cached bounds even though the method is const.
    auto* self = const_cast<ScrollRect*>(this);
    self->UpdateBounds();
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float contentSize = a == 0 ? contentBounds_.w : contentBounds_.h;
        float viewSize = a == 0 ? viewBounds_.w : viewBounds_.h;
        float contentMin = a == 0 ? contentBounds_.x : contentBounds_.y;
        float viewMin = a == 0 ? viewBounds_.x : viewBounds_.y;
        // Nothing is hidden, so there is no range to divide by; the answer is one end or the
        // other.
        if (contentSize <= viewSize) {
            Axis(out, a) = viewMin > contentMin ? 1.f : 0.f;
            continue;
        }
        // 0 shows the left or bottom end, 1 the right or top. A view starting at 0, 100 wide, over
        // content starting at -50, 300 wide, gives 50 / 200 = 0.25.
        Axis(out, a) = (viewMin - contentMin) / (contentSize - viewSize);
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float contentSize = axis == 0 ? contentBounds_.w : contentBounds_.h;
    float viewSize = axis == 0 ? viewBounds_.w : viewBounds_.h;
    float hidden = contentSize - viewSize;
    float contentMin = axis == 0 ? contentBounds_.x : contentBounds_.y;
    float viewMin = axis == 0 ? viewBounds_.x : viewBounds_.y;
    // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's start 50 before
    // the view's.
    float wantedMin = viewMin - value * hidden;
    Vec2 pos = c->anchoredPosition();
    Axis(pos, axis) += wantedMin - contentMin;
    // Tiny differences are ignored, so setting the position already shown does not stop a glide.
    // The write bypasses SetContentAnchoredPosition and therefore also works on an axis that is
    // switched off.
    if (std::fabs(AxisOf(c->anchoredPosition(), axis) - AxisOf(pos, axis)) > 0.01f) {
        c->SetAnchoredPosition(pos);
        velocity = {};
        UpdateBounds();
    }
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedAxis(v, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedAxis(v, 1);
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling stays ended; OnDrag does nothing until a new OnBeginDrag.
    dragging_ = false;
    velocity = {};
}

}  // namespace engine::ui
