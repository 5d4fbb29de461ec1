/*
 * Holds a state number and shows the look at that index in stateObjs. A tap runs OnClick_Bt, which
 * steps the number and calls OnValueChange to raise onValueChangeInt and redraw; InitValue(int)
 * stores and redraws without an event.
 */
#include "ui/popups/UiSettingFunctionSwitch.h"

#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI {

void UiSettingFunctionSwitch::ShowLooks() {
    const int n = static_cast<int>(stateObjs.size());
    // a state with no look of its own shows the first
    const int shown = value >= 0 && value < n ? value : 0;
    for (int i = 0; i < n; ++i)
        if (auto* look = stateObjs[static_cast<size_t>(i)].Get()) look->SetActive(i == shown);
}

// The number is kept as given: with three looks, 5 shows the first one, yet Value() still returns
// 5.
void UiSettingFunctionSwitch::InitValue(int v) {
    value = v;
    ShowLooks();
}

// Announces the number already in value, so that must be set before the call. Listeners get it
// from onValueChangeInt; the inherited bool event isn't raised.
void UiSettingFunctionSwitch::OnValueChange() {
    onValueChangeInt.Invoke(value);
    ShowLooks();
}

void UiSettingFunctionSwitch::OnClick_Bt() {
    const int n = static_cast<int>(stateObjs.size());
    // With three states 0 goes to 1, 1 to 2 and 2 back to 0; with no states the result is 0.
    value = n > 0 && value + 1 < n ? value + 1 : 0;
    OnValueChange();
}

UiSettingFunctionSwitch* UiSettingFunctionSwitch::BuildRow(engine::GameObject* parent,
                                                           const std::string& name, const std::string& title,
                                                           std::initializer_list<const char*> states,
                                                           float y) {
    using MyManager::GameUI::UiKit;
    auto* row = UiKit::Node(parent, name);
    UiKit::Place(row, {0.5f, 1}, {560, 96}, {0, y});
    auto* label =
        UiKit::Label(row, "Title", title, 32, UiKit::kInk, true, engine::ui::Text::Alignment::MiddleLeft);
    UiKit::Place(&label->gameObject(), {0, 0.5f}, {230, 80}, {20, 0}, {0, 0.5f});
    auto* button = UiKit::Button(row, "SwitchBt", "button_blue");
    UiKit::Place(&button->gameObject(), {1, 0.5f}, {300, 92}, {0, 0}, {1, 0.5f});
    auto* control = row->AddComponent<UiSettingFunctionSwitch>();
    // The order of the list sets the state numbers, starting from 0.
    for (const char* state : states) {
        auto* look = UiKit::Title(&button->gameObject(), state, state, 34);
        UiKit::Stretch(&look->gameObject(), 12, 12, 6, 14);
        control->stateObjs.emplace_back(&look->gameObject());
    }
    control->InitValue(0);
    button->onClick.AddListener([control] { control->OnClick_Bt(); });
    return control;
}

}  // namespace GameFlows::Main::UI
