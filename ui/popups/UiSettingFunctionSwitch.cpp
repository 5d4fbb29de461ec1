#include "ui/popups/UiSettingFunctionSwitch.h"

namespace GameFlows::Main::UI {

void UiSettingFunctionSwitch::ShowLooks() {
    const int n = static_cast<int>(stateObjs.size());
    // a state with no look of its own shows the first
    const int shown = value >= 0 && value < n ? value : 0;
    for (int i = 0; i < n; ++i)
        if (auto* look = stateObjs[static_cast<size_t>(i)].Get()) look->SetActive(i == shown);
}

void UiSettingFunctionSwitch::InitValue(int v) {
    value = v;
    ShowLooks();
}

void UiSettingFunctionSwitch::OnValueChange() {
    onValueChangeInt.Invoke(value);
    ShowLooks();
}

void UiSettingFunctionSwitch::OnClick_Bt() {
    const int n = static_cast<int>(stateObjs.size());
    value = n > 0 && value + 1 < n ? value + 1 : 0;
    OnValueChange();
}

}  // namespace GameFlows::Main::UI
