#include "ui/popups/UiSettingFunctionButton.h"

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
    value = v;
    UiSettingFunction::OnValueChange(v);
    ShowLooks();
}

void UiSettingFunctionButton::OnClick_Bt() {
    OnValueChange(!value);
}

}  // namespace GameFlows::Main::UI
