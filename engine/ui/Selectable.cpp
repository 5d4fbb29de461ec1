/*
 * Turns pointer events and interactability into one of four states and shows that state on the
 * target graphic. The pointer handlers only record flags; LateUpdate works the state out afresh
 * each frame, so a change in a canvas group above shows without any event. Enabling applies the
 * look at once, while disabling forgets the pointer and takes the look off the graphic.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

RectTransform& Selectable::rectTransform() const {
    return *gameObject().GetComponent<RectTransform>();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasWalk::InheritedState(gameObject()).interactable;
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // A press survives the pointer leaving: dragging off shows Normal, coming back before release
    // shows Pressed again.
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    pointerInside_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // Cleared here so that a control disabled in mid-press does not come back pressed or
    // highlighted.
    pointerDown_ = false;
    pointerInside_ = false;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    g->transitionTint = Color::White();
    if (transition == Transition::SpriteSwap)
        if (auto* img = dynamic_cast<Image*>(g)) img->overrideSprite = nullptr;
}

void Selectable::LateUpdate() {
    ApplyState(false);
}

void Selectable::ApplyState(bool instant) {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    State s = currentState();
    if (transition == Transition::ColorTint) {
        Color target = s == State::Disabled      ? colors.disabledColor
                       : s == State::Pressed     ? colors.pressedColor
                       : s == State::Highlighted ? colors.highlightedColor
                                                 : colors.normalColor;
        // The multiplier scales brightness only; alpha stays as set, so opacity does not change
        // with it.
        target = Color(target.r * colors.colorMultiplier, target.g * colors.colorMultiplier,
                       target.b * colors.colorMultiplier, target.a);
        if (instant || colors.fadeDuration <= 0) {
            shownTint_ = target;
        } else {
            // Each frame closes a share of the remaining gap: 0.02 s with a fadeDuration of 0.1
            // covers a fifth of it, so the fade slows near the target. The clamp makes a frame
            // longer than the fade land exactly on the target.
            float t = std::clamp(Time::unscaledDeltaTime() / colors.fadeDuration, 0.f, 1.f);
            shownTint_ = Color::Lerp(shownTint_, target, t);
        }
        g->transitionTint = shownTint_;
    } else if (transition == Transition::SpriteSwap) {
        auto* img = dynamic_cast<Image*>(g);
        if (!img) return;
        img->overrideSprite = s == State::Disabled      ? spriteState.disabledSprite
                              : s == State::Pressed     ? spriteState.pressedSprite
                              : s == State::Highlighted ? spriteState.highlightedSprite
                                                        : nullptr;
    }
}

}  // namespace engine::ui
