#pragma once

#include <string>

namespace GameFlows::Main::UI {

class UiSettingFunction;
class UiSettingFunctionSwitch;

// What a setting control does when the player changes it, the same on the pause screen and the
// settings pop-up: apply through the owning settings manager, then report "setting_status".
class UiSettingActions {
  public:
    struct Controls {
        UiSettingFunction* bgm = nullptr;
        UiSettingFunction* sfx = nullptr;
        UiSettingFunction* vibration = nullptr;
        UiSettingFunctionSwitch* graphicQuality = nullptr;
        UiSettingFunctionSwitch* eyeCare = nullptr;
    };
    static constexpr const char* kEyeCareToast = "EyeCare Mode: ";

    // Shows the stored settings on the controls without raising their events.
    static void ShowStored(const Controls& controls);

    static void SFX(bool value);
    static void BGM(bool value);
    static void Vibration(bool value);
    static void GraphicQuality(bool value);
    static void GraphicQuality(int value);
    static void EyeCare(int value);

    static const char* EyeCareName(int mode);
    static void LogSetting(const std::string& actionType, const std::string& actionName);
};

}  // namespace GameFlows::Main::UI
