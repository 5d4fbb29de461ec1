#include "ui/screens/UiPausePanel.h"

#include "audio/setting/AudioSettingManager.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/settings/audio/AudioSettingData.h"
#include "framework/settings/graphic/GraphicSettingData.h"
#include "framework/settings/graphic/GraphicSettingManager.h"
#include "gameplay/main/MainManager.h"
#include "gameplay/tiles/TileAssetController.h"
#include "monetisation/ads/AdsID.h"
#include "platform/haptics/Haptics.h"
#include "services/analytics/Feature_SETTING_STATUS.h"
#include "services/analytics/Tracker.h"
#include "ui/features/theme/UiThemePanel.h"
#include "ui/framework/UiKit.h"
#include "ui/framework/UiManager.h"
#include "ui/framework/UiPanelAnimations.h"
#include "ui/popups/UiSettingFunctionButton.h"
#include "ui/screens/UiPlayPanel.h"
#include "ui/screens/UiScreenFlow.h"

namespace GameFlows::Main::UI {

using MyManager::Gameplay::GameplayType;
using MyManager::GameRemote::GameRemoteAdConfig;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameSetting::GameSettingManager;
using MyManager::GameSetting::AudioSetting::AudioSettingData;
using MyManager::GameSetting::AudioSetting::AudioSettingManager;
using MyManager::GameSetting::Graphic::EyeCareMode;
using MyManager::GameSetting::Graphic::GraphicSettingData;
using MyManager::GameSetting::Graphic::GraphicSettingManager;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;

namespace {

bool InterPause() {
    return UiScreenFlow::AdConfig().interPause;
}

const char* EyeCareName(int mode) {
    switch (static_cast<EyeCareMode>(mode)) {
        case EyeCareMode::EyeCare:
            return "EyeCare";
        case EyeCareMode::Night:
            return "Night";
        default:
            return "Normal";
    }
}

}  // namespace

void UiPausePanel::UiUpdate() {
    if (const AudioSettingData* audio = AudioSettingData::Instance()) {
        if (auto* s = sfxSetting.Get()) s->InitValue(audio->Sfx_Active());
        if (auto* s = bgmSetting.Get()) s->InitValue(audio->Bgm_Active());
    }
    if (auto* s = vibrationSetting.Get()) s->InitValue(GameSettingData::IsEnable_Vibration());
    if (const GraphicSettingData* graphic = GraphicSettingData::Instance()) {
        if (auto* s = graphicQualitySetting.Get()) {
            s->InitValue(graphic->IsHDQuality());
            s->InitValue(graphic->QualityLevel());
        }
        if (auto* s = eyeCareSetting.Get()) s->InitValue(static_cast<int>(graphic->EyeCareMode()));
    }
}

void UiPausePanel::LogSetting(const std::string& actionType, const std::string& actionName) {
    Analytics::Feature_SETTING_STATUS e;
    e.action_type = actionType;
    e.action_name = actionName;
    Analytics::Tracker::LogEvent(e);
}

void UiPausePanel::OnSFXSetting_ValueChange(bool value) {
    const float volume = value ? 1.0f : 0.0f;
    if (auto* audio = AudioSettingManager::Instance()) {
        audio->ChangeSFXVolume(volume);
        // the interface sounds go with the effects
        audio->ChangeUIVolume(volume);
    }
    LogSetting("SFXSetting", value ? "True" : "False");
}

void UiPausePanel::OnBGMSetting_ValueChange(bool value) {
    if (auto* audio = AudioSettingManager::Instance()) audio->ChangeBGMVolume(value ? 1.0f : 0.0f);
    LogSetting("BGMSetting", value ? "True" : "False");
}

void UiPausePanel::OnVibrationSetting_ValueChange(bool value) {
    if (auto* settings = GameSettingManager::Instance()) settings->ChangeVibration(value);
    platform::Haptics::Play(platform::HapticType::LightImpact);
    LogSetting("VibrationSetting", value ? "True" : "False");
}

void UiPausePanel::OnGraphicQualitySetting_ValueChange(bool value) {
    if (auto* graphic = GraphicSettingData::Instance()) graphic->SetIsHDQuality(value);
    if (auto* manager = GraphicSettingManager::Instance()) manager->ChangeQuality();
    LogSetting("GraphicQualitySetting", value ? "True" : "False");
}

void UiPausePanel::OnGraphicQualitySetting_ValueChange(int value) {
    if (auto* graphic = GraphicSettingData::Instance()) graphic->SetQualityLevel(value);
    if (auto* manager = GraphicSettingManager::Instance()) manager->ChangeQuality();
    LogSetting("GraphicQualitySetting", std::to_string(value));
}

void UiPausePanel::OnEyeCareSetting_ValueChange(int value) {
    if (auto* graphic = GraphicSettingData::Instance())
        graphic->SetEyeCareMode(static_cast<EyeCareMode>(value));
    MainManager* main = MainManager::Instance();
    if (auto* toast = main ? main->UiOtherQuickNotification() : nullptr)
        toast->Setup(std::string(kEyeCareToast) + EyeCareName(value));
    if (auto* tiles = Gameplays::Zorvik::TileAssetController::Instance()) tiles->SetupEyeCareMode();
    LogSetting("EyeCareSetting", EyeCareName(value));
}

// --- buttons

void UiPausePanel::OnClick_ThemeBt() {
    if (auto* ui = GetUiManager()) ui->SwitchPanel<Theme::UiThemePanel>();
}

void UiPausePanel::OnClick_HomeBt() {
    UiScreenFlow::Leave(InterPause(), AdsID::PauseGame, [] {
        MainManager* main = MainManager::Instance();
        if (!main) return;
        main->BreakGame();
        UiScreenFlow::SwitchToModeHome();
    });
}

void UiPausePanel::OnClick_RetryBt() {
    UiScreenFlow::Leave(InterPause(), AdsID::PauseGame, [] {
        MainManager* main = MainManager::Instance();
        if (!main) return;
        main->BreakGame();
        if (main->GameplayType() == GameplayType::Normal)
            main->CreateLevelAtPlayPanel(GameplayType::Normal, main->LevelIndex(), main->FakeLevelIndex());
        else if (main->GameplayType() == GameplayType::DailyChallenged)
            main->CreateDailyChallengeLevelAtPlay("", main->DailyChallengeDate());
    });
}

void UiPausePanel::OnClick_ResumeBt() {
    // resume always passes the interstitial request, whatever the flag says
    UiScreenFlow::Leave(true, AdsID::PauseGame, [] {
        if (auto* ui = MyManager::GameUI::UiManager::Instance())
            ui->SwitchPanel<UiPlayPanel>([] {
                if (auto* main = MainManager::Instance()) main->ResumeGame();
            });
    });
}

void UiPausePanel::OnClick_BackBt() {
    OnClick_ResumeBt();
}

// --- layout

namespace {

// An on/off button with a coloured look for on and a grey one for off.
UiSettingFunctionButton* ToggleButton(engine::GameObject* parent, const std::string& name,
                                      const std::string& icon, const std::string& caption, float x) {
    auto* root = UiKit::Node(parent, name);
    UiKit::Place(root, {0.5f, 1}, {130, 130}, {x, -200});
    auto* control = root->AddComponent<UiSettingFunctionButton>();
    auto* on = UiKit::IconButton(root, "On", "button_round_green", icon);
    auto* off = UiKit::IconButton(root, "Off", "button_round_grey", icon);
    for (engine::ui::Button* b : {on, off})
        b->onClick.AddListener([control] { control->OnClick_Bt(); });
    auto* label = UiKit::Label(root, "Caption", caption, 26, UiKit::kInk, true);
    UiKit::Place(&label->gameObject(), {0.5f, 0}, {180, 36}, {0, -22});
    control->onObj = &on->gameObject();
    control->offObj = &off->gameObject();
    control->InitValue(true);
    return control;
}

// A wide button cycling through named states.
UiSettingFunctionSwitch* SwitchRow(engine::GameObject* parent, const std::string& name,
                                   const std::string& title, std::initializer_list<const char*> states,
                                   float y) {
    auto* row = UiKit::Node(parent, name);
    UiKit::Place(row, {0.5f, 1}, {560, 96}, {0, y});
    auto* label =
        UiKit::Label(row, "Title", title, 32, UiKit::kInk, true, engine::ui::Text::Alignment::MiddleLeft);
    UiKit::Place(&label->gameObject(), {0, 0.5f}, {230, 80}, {20, 0}, {0, 0.5f});
    auto* button = UiKit::Button(row, "SwitchBt", "button_blue");
    UiKit::Place(&button->gameObject(), {1, 0.5f}, {300, 92}, {0, 0}, {1, 0.5f});
    auto* control = row->AddComponent<UiSettingFunctionSwitch>();
    for (const char* state : states) {
        auto* look = UiKit::Title(&button->gameObject(), state, state, 34);
        UiKit::Stretch(&look->gameObject(), 12, 12, 6, 14);
        control->stateObjs.emplace_back(&look->gameObject());
    }
    control->InitValue(0);
    button->onClick.AddListener([control] { control->OnClick_Bt(); });
    return control;
}

}  // namespace

UiPausePanel* UiPausePanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPausePanel");
    auto* panel = node->AddComponent<UiPausePanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {640, 900}, "Paused");

    auto* bgm = ToggleButton(window, "BgmSetting", "glyph_music", "Music", -190);
    auto* sfx = ToggleButton(window, "SfxSetting", "glyph_sound", "Sound", 0);
    auto* vibration = ToggleButton(window, "VibrationSetting", "glyph_vibration", "Vibration", 190);
    bgm->onValueChange.AddListener([panel](bool v) { panel->OnBGMSetting_ValueChange(v); });
    sfx->onValueChange.AddListener([panel](bool v) { panel->OnSFXSetting_ValueChange(v); });
    vibration->onValueChange.AddListener([panel](bool v) { panel->OnVibrationSetting_ValueChange(v); });

    auto* quality = SwitchRow(window, "GraphicQualitySetting", "Graphics", {"Low", "Medium", "High"}, -380);
    quality->onValueChange.AddListener([panel](bool v) { panel->OnGraphicQualitySetting_ValueChange(v); });
    quality->onValueChangeInt.AddListener([panel](int v) { panel->OnGraphicQualitySetting_ValueChange(v); });
    auto* eyeCare = SwitchRow(window, "EyeCareSetting", "Eye Care", {"Normal", "Eye Care", "Night"}, -490);
    eyeCare->onValueChangeInt.AddListener([panel](int v) { panel->OnEyeCareSetting_ValueChange(v); });

    auto* theme = UiKit::TextButton(window, "ThemeBt", "button_purple", "Themes", 38);
    UiKit::Place(&theme->gameObject(), {0.5f, 1}, {300, 96}, {0, -610});
    theme->onClick.AddListener([panel] { panel->OnClick_ThemeBt(); });
    UiKit::Stretch(&theme->gameObject().GetComponentInChildren<engine::ui::Text>(true)->gameObject(), 84, 20,
                   6, 14);
    UiKit::Icon(&theme->gameObject(), "Icon", "icon_palette", {64, 64}, {0, 0.5f}, {50, 4});

    auto* home = UiKit::IconButton(window, "HomeBt", "button_round_blue", "glyph_home");
    UiKit::Place(&home->gameObject(), {0.5f, 0}, {120, 120}, {-210, 100});
    home->onClick.AddListener([panel] { panel->OnClick_HomeBt(); });
    auto* retry = UiKit::IconButton(window, "RetryBt", "button_round_orange", "glyph_retry");
    UiKit::Place(&retry->gameObject(), {0.5f, 0}, {120, 120}, {210, 100});
    retry->onClick.AddListener([panel] { panel->OnClick_RetryBt(); });
    auto* resume = UiKit::TextButton(window, "ResumeBt", "button_green", "Resume", 46);
    UiKit::Place(&resume->gameObject(), {0.5f, 0}, {260, 120}, {0, 100});
    resume->onClick.AddListener([panel] { panel->OnClick_ResumeBt(); });

    panel->bgmSetting = bgm;
    panel->sfxSetting = sfx;
    panel->vibrationSetting = vibration;
    panel->graphicQualitySetting = quality;
    panel->eyeCareSetting = eyeCare;
    return panel;
}

}  // namespace GameFlows::Main::UI
