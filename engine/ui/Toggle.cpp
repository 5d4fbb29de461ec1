/*
 * Keeps an on/off state in step with a check mark graphic and an optional group. Clicks and both
 * public setters end in Set(), which asks the group for permission, stores the state, shows it,
 * lets the group switch the others off and raises the event last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!value && g && !g->allowSwitchOff && g->OnlyOneOn(this)) return;
    // Stored before the group is told: the others may then go off, since OnlyOneOn() no longer
    // holds for them.
    isOn_ = value;
    ShowGraphic();
    // The group runs even when notify is false, so the toggles it turns off still raise their own
    // events.
    if (value && g) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic.Get()) gr->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

}  // namespace engine::ui
