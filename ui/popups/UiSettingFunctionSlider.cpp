/*
 * Turns a press on the slider into at most one change of a stored bool. OnPointerDown clears the
 * gesture state, OnBeginDrag marks a drag, OnSliderValueChanged previews the side under the
 * pointer, and OnPointerUp picks the final side, starts the slide home and raises the event if the
 * value differs. The stored value stays untouched until the release, so an interrupted gesture can
 * fall back to it.
 */
#include "ui/popups/UiSettingFunctionSlider.h"

#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/math/Vec.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI {

void UiSettingFunctionSlider::ShowLooks(bool on) {
    if (auto* o = onObj.Get()) o->SetActive(on);
    if (auto* o = offObj.Get()) o->SetActive(!on);
}

void UiSettingFunctionSlider::StopSnap() {
    // SnapTo tags its tween with the slider as target, which is how Kill finds it here.
    if (auto* s = slider.Get()) gameObject().world().tweens().Kill(s);
}

void UiSettingFunctionSlider::SnapTo(bool on, bool animate) {
    ShowLooks(on);
    engine::ui::Slider* s = slider.Get();
    if (!s) return;
    // An older slide must end first, or it would keep overwriting the position set below.
    StopSnap();
    const float end = on ? 1.0f : 0.0f;
    if (!animate || !gameObject().activeInHierarchy()) {
        s->SetValueWithoutNotify(end);
        return;
    }
    // The setter stays silent, so the slide doesn't come back through OnSliderValueChanged and
    // change the looks halfway.
    engine::Tweens::To([s] { return s->value(); }, [s](float v) { s->SetValueWithoutNotify(v); }, end,
                       kSnapSeconds)
        ->SetUpdate(true)
        .SetTarget(s);
}

void UiSettingFunctionSlider::InitValue(bool v) {
    value = v;
    isDragging = false;
    isChangeValue = false;
    SnapTo(v, false);
}

void UiSettingFunctionSlider::OnValueChange(bool v) {
    value = v;
    UiSettingFunction::OnValueChange(v);
    ShowLooks(v);
}

void UiSettingFunctionSlider::OnEnable() {
    isDragging = false;
}

void UiSettingFunctionSlider::OnDisable() {
    // A slide cut short ends at its side at once.
    isDragging = false;
    isChangeValue = false;
    // Uses the stored value, not the handle position, so a drag still in progress is dropped and
    // no event is raised.
    SnapTo(value, false);
}

void UiSettingFunctionSlider::OnPointerDown(engine::ui::PointerEventData&) {
    isDragging = false;
    isChangeValue = false;
    StopSnap();
}

void UiSettingFunctionSlider::OnBeginDrag(engine::ui::PointerEventData&) {
    isDragging = true;
}

void UiSettingFunctionSlider::OnSliderValueChanged(float v) {
    isChangeValue = true;
    ShowLooks(IsOn(v));
}

void UiSettingFunctionSlider::OnPointerUp(engine::ui::PointerEventData& e) {
    const engine::ui::Slider* s = slider.Get();
    const engine::Vec2 moved = e.canvasPosition - e.pressCanvasPosition;
    // Lengths are compared squared, 24 * 24 = 576: a travel of (20, 10) gives 500 and stays a tap,
    // while (20, 15) gives 625 and counts as a drag.
    const bool dragged = isDragging && moved.x * moved.x + moved.y * moved.y >= kDragDistance * kDragDistance;
    // A drag ends on the side it was let go; a tap flips, wherever on the bar it landed.
    const bool next = dragged && s ? IsOn(s->value()) : !value;
    isDragging = false;
    isChangeValue = false;
    // SnapTo leaves value alone, so the test below still compares with the old state; a drag let
    // go on its starting side slides back without an event.
    SnapTo(next, true);
    if (next != value) OnValueChange(next);
}

UiSettingFunctionSlider* UiSettingFunctionSlider::BuildRow(engine::GameObject* parent,
                                                           const std::string& name, const std::string& glyph,
                                                           const std::string& caption, float y) {
    using MyManager::GameUI::UiKit;
    auto* row = UiKit::Node(parent, name);
    UiKit::Place(row, {0.5f, 1}, {560, 96}, {0, y});
    // the glyphs are white: inked, they read on the cream window
    UiKit::Icon(row, "Glyph", glyph, {64, 64}, {0, 0.5f}, {52, 0})->color = UiKit::kInkSoft;
    auto* label =
        UiKit::Label(row, "Caption", caption, 32, UiKit::kInk, true, engine::ui::Text::Alignment::MiddleLeft);
    UiKit::Place(&label->gameObject(), {0, 0.5f}, {260, 80}, {100, 0}, {0, 0.5f});
    auto* track = UiKit::Node(row, "Switch");
    UiKit::Place(track, {1, 0.5f}, {160, 80}, {-10, 0}, {1, 0.5f});
    // a press on either look goes up to the switch on the track
    auto* off = UiKit::Image(track, "Off", "toggle_off");
    auto* on = UiKit::Image(track, "On", "toggle_on");
    auto* s = track->AddComponent<engine::ui::Slider>();
    s->transition = engine::ui::Selectable::Transition::None;
    s->SetRange(0, 1);
    auto* control = track->AddComponent<UiSettingFunctionSlider>();
    control->slider = s;
    control->onObj = &on->gameObject();
    control->offObj = &off->gameObject();
    s->onValueChanged.AddListener([control](float v) { control->OnSliderValueChanged(v); });
    // Needs slider, onObj and offObj set above; with a null slider the handle wouldn't move.
    control->InitValue(true);
    return control;
}

}  // namespace GameFlows::Main::UI
