/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Setters,
 * range changes and the pointer all end in Set, which limits and stores the value, moves the
 * visuals and only then tells listeners. A pointer position travels through FollowPointer as a
 * 0..1 fraction of the bar before it becomes a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    // The limits may be given in reverse, but std::clamp needs them in order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) {
    // Works for reversed limits too: from 10 to 0, a fraction of 0.25 gives 7.5, and
    // normalizedValue turns 7.5 back into 0.25.
    SetValue(minValue + (maxValue - minValue) * n);
}

void Slider::Set(float v, bool notify) {
    float clamped = Clamp(v);
    // Compared after limiting, so pushing further past an end raises no event.
    bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    auto setAxis = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        auto* img = fill->gameObject().GetComponent<Image>();
        if (img && img->type == Image::Type::Filled) {
            img->fillAmount = n;
        } else {
            Vec2 mn = fill->anchorMin, mx = fill->anchorMax;
            // A reversed fill grows back from the far end: 0.3 spans the anchors 0.7 to 1.
            if (reverse) {
                setAxis(mn, 1 - n);
                setAxis(mx, 1);
            } else {
                setAxis(mn, 0);
                setAxis(mx, n);
            }
            fill->anchorMin = mn;
            fill->anchorMax = mx;
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 mn = handle->anchorMin, mx = handle->anchorMax;
        float at = reverse ? 1 - n : n;
        setAxis(mn, at);
        setAxis(mx, at);
        handle->anchorMin = mn;
        handle->anchorMax = mx;
        handle->Sync();
    }
}

void Slider::FollowPointer(const PointerEventData& e) {
    // The bar the pointer moves along: the handle's area, else the fill's, else the slider.
    RectTransform* area = nullptr;
    if (handleRect) area = handleRect->parentRect();
    if (!area && fillRect) area = fillRect->parentRect();
    if (!area) area = gameObject().GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->rect();
    Vec3 local = area->transform().InverseTransformPoint({e.canvasPosition.x, e.canvasPosition.y, 0});
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // The rect's origin need not be at local zero, hence the subtraction; a bar without size
    // yields 0 instead of a division by zero.
    float n = horizontal ? (r.w > 0 ? (local.x - r.x) / r.w : 0) : (r.h > 0 ? (local.y - r.y) / r.h : 0);
    n = std::clamp(n, 0.f, 1.f);
    // Undoes the mirroring of UpdateVisuals: right to left, a press at 0.2 from the left means
    // 0.8, whose handle is drawn at 0.2, under the pointer.
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The base method's early return does not end this one, so interactability is tested again.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    FollowPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // A slider follows the pointer at once.
    e.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    FollowPointer(e);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // The limits and direction are public fields; refreshing each frame shows edits that went past
    // the setters.
    UpdateVisuals();
}

}  // namespace engine::ui
