/*
 * Carries a setting between the stored data, the controls and the running game. ShowStored reads
 * the settings data and puts it on the controls through InitValue; the handlers go the other way,
 * writing a new value through a settings singleton and then reporting it with LogSetting. The
 * singletons are checked for null one by one, so an absent one skips just its own step and the
 * event is still logged. No state is kept here.
 */
#include "ui/popups/UiSettingActions.h"

#include "audio/setting/AudioSettingManager.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/settings/audio/AudioSettingData.h"
#include "framework/settings/graphic/GraphicSettingData.h"
#include "framework/settings/graphic/GraphicSettingManager.h"
#include "gameplay/main/MainManager.h"
#include "gameplay/tiles/TileAssetController.h"
#include "platform/haptics/Haptics.h"
#include "services/analytics/Feature_SETTING_STATUS.h"
#include "services/analytics/Tracker.h"
#include "ui/popups/UiSettingFunction.h"
#include "ui/popups/UiSettingFunctionSwitch.h"

namespace GameFlows::Main::UI {

using MyManager::GameSetting::GameSettingData;
using MyManager::GameSetting::GameSettingManager;
using MyManager::GameSetting::AudioSetting::AudioSettingData;
using MyManager::GameSetting::AudioSetting::AudioSettingManager;
using MyManager::GameSetting::Graphic::EyeCareMode;
using MyManager::GameSetting::Graphic::GraphicSettingData;
using MyManager::GameSetting::Graphic::GraphicSettingManager;

// A mode outside the enum falls to the default and reads as Normal. The result goes into both the
// toast and the logged action name, so changing a string here changes both.
const char* UiSettingActions::EyeCareName(int mode) {
    switch (static_cast<EyeCareMode>(mode)) {
        case EyeCareMode::EyeCare:
            return "EyeCare";
        case EyeCareMode::Night:
            return "Night";
        default:
            return "Normal";
    }
}

void UiSettingActions::LogSetting(const std::string& actionType, const std::string& actionName) {
    Analytics::Feature_SETTING_STATUS e;
    e.action_type = actionType;
    e.action_name = actionName;
    Analytics::Tracker::LogEvent(e);
}

// A null control is skipped, so a screen that lacks one can leave its Controls field unset.
void UiSettingActions::ShowStored(const Controls& c) {
    if (const AudioSettingData* audio = AudioSettingData::Instance()) {
        if (c.sfx) c.sfx->InitValue(audio->Sfx_Active());
        if (c.bgm) c.bgm->InitValue(audio->Bgm_Active());
    }
    if (c.vibration) c.vibration->InitValue(GameSettingData::IsEnable_Vibration());
    if (const GraphicSettingData* graphic = GraphicSettingData::Instance()) {
        if (c.graphicQuality) {
            c.graphicQuality->InitValue(graphic->IsHDQuality());
            // UiSettingFunctionSwitch overrides the bool InitValue with an empty body, so the look
            // comes from this int call.
            c.graphicQuality->InitValue(graphic->QualityLevel());
        }
        if (c.eyeCare) c.eyeCare->InitValue(static_cast<int>(graphic->EyeCareMode()));
    }
}

void UiSettingActions::SFX(bool value) {
    const float volume = value ? 1.0f : 0.0f;
    if (auto* audio = AudioSettingManager::Instance()) {
        audio->ChangeSFXVolume(volume);
        // the interface sounds go with the effects
        audio->ChangeUIVolume(volume);
    }
    LogSetting("SFXSetting", value ? "True" : "False");
}

void UiSettingActions::BGM(bool value) {
    if (auto* audio = AudioSettingManager::Instance()) audio->ChangeBGMVolume(value ? 1.0f : 0.0f);
    LogSetting("BGMSetting", value ? "True" : "False");
}

void UiSettingActions::Vibration(bool value) {
    if (auto* settings = GameSettingManager::Instance()) settings->ChangeVibration(value);
    platform::Haptics::Play(platform::HapticType::LightImpact);
    LogSetting("VibrationSetting", value ? "True" : "False");
}

void UiSettingActions::GraphicQuality(bool value) {
    if (auto* graphic = GraphicSettingData::Instance()) graphic->SetIsHDQuality(value);
    // ChangeQuality takes no value, so the new one is put into the settings data before this call.
    if (auto* manager = GraphicSettingManager::Instance()) manager->ChangeQuality();
    LogSetting("GraphicQualitySetting", value ? "True" : "False");
}

// The argument type picks the overload: an int 2 is logged as "2", a bool true as "True", both
// under the same action type.
void UiSettingActions::GraphicQuality(int value) {
    if (auto* graphic = GraphicSettingData::Instance()) graphic->SetQualityLevel(value);
    if (auto* manager = GraphicSettingManager::Instance()) manager->ChangeQuality();
    LogSetting("GraphicQualitySetting", std::to_string(value));
}

void UiSettingActions::EyeCare(int value) {
    if (auto* graphic = GraphicSettingData::Instance())
        graphic->SetEyeCareMode(static_cast<EyeCareMode>(value));
    MainManager* main = MainManager::Instance();
    // Without a MainManager the toast is null and skipped. Night, for instance, shows "EyeCare
    // Mode: Night"; the std::string wrap is needed because two char pointers can't be added.
    if (auto* toast = main ? main->UiOtherQuickNotification() : nullptr)
        toast->Setup(std::string(kEyeCareToast) + EyeCareName(value));
    if (auto* tiles = Gameplays::Zorvik::TileAssetController::Instance()) tiles->SetupEyeCareMode();
    LogSetting("EyeCareSetting", EyeCareName(value));
}

}  // namespace GameFlows::Main::UI
