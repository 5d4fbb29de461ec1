#pragma once

#include <string>

#include "engine/core/Object.h"
#include "gameplay/main/ScreenInterfaces.h"
#include "ui/popups/UiSettingActions.h"
#include "ui/popups/UiSettingFunction.h"
#include "ui/popups/UiSettingFunctionSwitch.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The pause screen of a level: quick settings (sound effects, music, vibration, graphics
// quality, eye care), the theme button, and Home, Retry and Resume.
class UiPausePanel : public MyManager::GameUI::UiPanelAbstract, public IUiPausePanel {
  public:
    static constexpr const char* kEyeCareToast = UiSettingActions::kEyeCareToast;

    engine::Ref<UiSettingFunction> bgmSetting;
    engine::Ref<UiSettingFunction> sfxSetting;
    engine::Ref<UiSettingFunction> vibrationSetting;
    engine::Ref<UiSettingFunctionSwitch> graphicQualitySetting;
    engine::Ref<UiSettingFunctionSwitch> eyeCareSetting;

    void UiUpdate() override;
    // Back is Resume.
    void OnClick_BackBt() override;

    void OnClick_ThemeBt();
    void OnClick_HomeBt();
    void OnClick_RetryBt();
    void OnClick_ResumeBt();

    void OnSFXSetting_ValueChange(bool value);
    void OnBGMSetting_ValueChange(bool value);
    void OnVibrationSetting_ValueChange(bool value);
    void OnGraphicQualitySetting_ValueChange(bool value);
    void OnGraphicQualitySetting_ValueChange(int value);
    void OnEyeCareSetting_ValueChange(int value);

    static UiPausePanel* Build(engine::GameObject* parent);
};

}  // namespace GameFlows::Main::UI
