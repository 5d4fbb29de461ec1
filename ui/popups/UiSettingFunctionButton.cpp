/*
 * Keeps one bool and shows one of two objects for it. A tap reaches OnClick_Bt, which passes the
 * opposite value to OnValueChange; that stores it, raises the event and redraws, while InitValue
 * stores and redraws in silence.
 */
#include "ui/popups/UiSettingFunctionButton.h"

#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI {

void UiSettingFunctionButton::ShowLooks() {
    if (auto* on = onObj.Get()) on->SetActive(value);
    if (auto* off = offObj.Get()) off->SetActive(!value);
}

void UiSettingFunctionButton::InitValue(bool v) {
    value = v;
    ShowLooks();
}

void UiSettingFunctionButton::OnValueChange(bool v) {
    // Stored before the event, so a listener that reads Value() gets the new state.
    value = v;
    UiSettingFunction::OnValueChange(v);
    ShowLooks();
}

void UiSettingFunctionButton::OnClick_Bt() {
    OnValueChange(!value);
}

UiSettingFunctionButton* UiSettingFunctionButton::Build(engine::GameObject* parent, const std::string& name,
                                                        const std::string& icon, const std::string& caption,
                                                        float x) {
    using MyManager::GameUI::UiKit;
    auto* root = UiKit::Node(parent, name);
    UiKit::Place(root, {0.5f, 1}, {130, 130}, {x, -200});
    auto* control = root->AddComponent<UiSettingFunctionButton>();
    auto* on = UiKit::IconButton(root, "On", "button_round_green", icon);
    auto* off = UiKit::IconButton(root, "Off", "button_round_grey", icon);
    // Both looks need the listener, since just one of them is active at a time.
    for (engine::ui::Button* b : {on, off})
        b->onClick.AddListener([control] { control->OnClick_Bt(); });
    auto* label = UiKit::Label(root, "Caption", caption, 26, UiKit::kInk, true);
    UiKit::Place(&label->gameObject(), {0.5f, 0}, {180, 36}, {0, -22});
    control->onObj = &on->gameObject();
    control->offObj = &off->gameObject();
    // Comes after onObj and offObj are set, or ShowLooks would have nothing to switch.
    control->InitValue(true);
    return control;
}

}  // namespace GameFlows::Main::UI
