#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// A value between minValue and maxValue shown by a fill (its rect grows from the start) and a
// handle; the pointer sets it by pressing or dragging along the bar. A fill that is a Filled
// image shows the value as its fill amount instead.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    // Limits apply to the current value at once.
    void SetRange(float min, float max);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void LateUpdate() override;

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& e);
    float Clamp(float v) const;

    float value_ = 0;
};

}  // namespace engine::ui
