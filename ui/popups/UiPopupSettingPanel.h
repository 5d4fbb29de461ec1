#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/popups/UiSettingFunction.h"
#include "ui/popups/UiSettingFunctionSwitch.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The settings pop-up of the home and shop screens: music, sound effects and vibration slide
// switches, graphics quality and eye care, the theme screen, the contact link and the version.
// Every change applies at once through the settings managers and is reported.
class UiPopupSettingPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    static constexpr const char* kVersionKey = "Version";

    engine::Ref<UiSettingFunction> bgmSetting;
    engine::Ref<UiSettingFunction> sfxSetting;
    engine::Ref<UiSettingFunction> vibrationSetting;
    engine::Ref<UiSettingFunctionSwitch> graphicQualitySetting;
    engine::Ref<UiSettingFunctionSwitch> eyeCareSetting;
    engine::Ref<engine::ui::Text> version_TMP;

    UiPopupSettingPanel();
    // Opening saves every record first.
    void Open(bool isSwitch) override;
    void UiUpdate() override;

    void OnSFXSetting_ValueChange(bool value);
    void OnBGMSetting_ValueChange(bool value);
    void OnVibrationSetting_ValueChange(bool value);
    void OnGraphicQualitySetting_ValueChange(bool value);
    void OnGraphicQualitySetting_ValueChange(int value);
    void OnEyeCareSetting_ValueChange(int value);
    void OnClick_ThemeBt();
    void OnClick_ContactUsBt();
    void OnUpdateString_version_LSE(const std::string& value);

    static UiPopupSettingPanel* Build(engine::GameObject* parent);
};

}  // namespace GameFlows::Main::UI
