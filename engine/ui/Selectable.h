#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {

class Graphic;
class RectTransform;

// Base of the controls the pointer works: interactable (also through the canvas groups above
// it) and a look per state, a tint of its target graphic or a sprite swap.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
        Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
        Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        SpritePtr highlightedSprite;
        SpritePtr pressedSprite;
        SpritePtr disabledSprite;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic the look applies to; the graphic of this object when not set.
    Ref<Graphic> targetGraphic;

    RectTransform& rectTransform() const;
    bool IsInteractable() const;
    State currentState() const;
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  protected:
    // Shows the state at once (no fade).
    void ApplyState(bool instant);

  private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    Color shownTint_ = Color::White();
};

}  // namespace engine::ui
