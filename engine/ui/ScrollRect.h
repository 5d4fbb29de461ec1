#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class RectTransform;

// A viewport over a larger content that the pointer drags. After a drag the content glides on
// (inertia) and, past its edges, springs back (elastic) or stops (clamped). Runs on unscaled
// time, so a paused game still scrolls.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // The visible area; this object's rect when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 40;
    Vec2 velocity;
    // Raised with the normalised position whenever the content moved.
    Event<Vec2> onValueChanged;

    // 0..1 per axis: 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    void SetNormalizedAxis(float value, int axis);
    Vec2 LocalCursor(const PointerEventData& e) const;
    void NotifyIfMoved();

    Rect viewBounds_;
    Rect contentBounds_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    Rect prevViewBounds_, prevContentBounds_;
    bool dragging_ = false;
    bool hasPrev_ = false;
};

}  // namespace engine::ui
