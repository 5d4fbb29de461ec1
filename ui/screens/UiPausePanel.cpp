/*
 * Runs the pause screen: the sound, vibration, graphics and eye-care settings, and the ways out to
 * themes, home, a retry or the paused game. Build wires each setting control to a thin handler
 * that forwards to UiSettingActions, and UiUpdate shows the stored values in the same controls.
 * Home, retry and resume pass through UiScreenFlow::Leave, with their real work in a callback.
 * Home and retry break the game off first; resume switches to the play panel and resumes the game
 * from the switch callback.
 */
#include "ui/screens/UiPausePanel.h"

#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/settings/GameSettingManager.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsID.h"
#include "ui/features/theme/UiThemePanel.h"
#include "ui/popups/UiSettingActions.h"
#include "ui/popups/UiSettingFunctionButton.h"
#include "ui/screens/UiPlayPanel.h"
#include "ui/screens/UiScreenFlow.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::Gameplay::GameplayType;
using MyManager::GameRemote::GameRemoteAdConfig;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;

namespace {

// Asks AdConfig anew at each click instead of keeping a copy, so a changed flag counts from the
// next click on.
bool InterPause() {
    return UiScreenFlow::AdConfig().interPause;
}

}  // namespace

void UiPausePanel::UiUpdate() {
    UiSettingActions::ShowStored({bgmSetting.Get(), sfxSetting.Get(), vibrationSetting.Get(),
                                  graphicQualitySetting.Get(), eyeCareSetting.Get()});
}

void UiPausePanel::OnSFXSetting_ValueChange(bool value) {
    UiSettingActions::SFX(value);
}

void UiPausePanel::OnBGMSetting_ValueChange(bool value) {
    UiSettingActions::BGM(value);
}

void UiPausePanel::OnVibrationSetting_ValueChange(bool value) {
    UiSettingActions::Vibration(value);
}

void UiPausePanel::OnGraphicQualitySetting_ValueChange(bool value) {
    UiSettingActions::GraphicQuality(value);
}

void UiPausePanel::OnGraphicQualitySetting_ValueChange(int value) {
    UiSettingActions::GraphicQuality(value);
}

void UiPausePanel::OnEyeCareSetting_ValueChange(int value) {
    UiSettingActions::EyeCare(value);
}

// --- buttons

void UiPausePanel::OnClick_ThemeBt() {
    // Goes to the themes without BreakGame or ResumeGame, so this click itself neither ends nor
    // resumes the paused game.
    if (auto* ui = GetUiManager()) ui->SwitchPanel<Theme::UiThemePanel>();
}

void UiPausePanel::OnClick_HomeBt() {
    // The game is broken off inside the callback, not at the click, so it stays intact until Leave
    // goes ahead. BreakGame comes before the switch home, and without a MainManager neither
    // happens.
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
        // The mode, level numbers and date are read after BreakGame, so retry relies on BreakGame
        // leaving them in MainManager. A mode other than the two tested starts no level here.
        if (main->GameplayType() == GameplayType::Normal)
            main->CreateLevelAtPlayPanel(GameplayType::Normal, main->LevelIndex(), main->FakeLevelIndex());
        else if (main->GameplayType() == GameplayType::DailyChallenged)
            main->CreateDailyChallengeLevelAtPlay("", main->DailyChallengeDate());
    });
}

void UiPausePanel::OnClick_ResumeBt() {
    // resume always passes the interstitial request, whatever the flag says
    UiScreenFlow::Leave(true, AdsID::PauseGame, [] {
        // The lambda uses the static Instance rather than GetUiManager, so it captures nothing of
        // the panel. ResumeGame sits in the switch callback, which ties it to the play panel being
        // brought up instead of this one.
        if (auto* ui = MyManager::GameUI::UiManager::Instance())
            ui->SwitchPanel<UiPlayPanel>([] {
                if (auto* main = MainManager::Instance()) main->ResumeGame();
            });
    });
}

void UiPausePanel::OnClick_BackBt() {
    // Back on a paused game means resume, interstitial request included.
    OnClick_ResumeBt();
}

// --- layout

UiPausePanel* UiPausePanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPausePanel");
    auto* panel = node->AddComponent<UiPausePanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {640, 900}, "Paused");

    auto* bgm = UiSettingFunctionButton::Build(window, "BgmSetting", "glyph_music", "Music", -190);
    auto* sfx = UiSettingFunctionButton::Build(window, "SfxSetting", "glyph_sound", "Sound", 0);
    auto* vibration =
        UiSettingFunctionButton::Build(window, "VibrationSetting", "glyph_vibration", "Vibration", 190);
    bgm->onValueChange.AddListener([panel](bool v) { panel->OnBGMSetting_ValueChange(v); });
    sfx->onValueChange.AddListener([panel](bool v) { panel->OnSFXSetting_ValueChange(v); });
    vibration->onValueChange.AddListener([panel](bool v) { panel->OnVibrationSetting_ValueChange(v); });

    auto* quality = UiSettingFunctionSwitch::BuildRow(window, "GraphicQualitySetting", "Graphics",
                                                      {"Low", "Medium", "High"}, -380);
    // The switch reports through two events and the handler has two overloads; the parameter type
    // written in each lambda picks which one runs, so bool and int must match their event. Eye
    // care listens to the int event only.
    quality->onValueChange.AddListener([panel](bool v) { panel->OnGraphicQualitySetting_ValueChange(v); });
    quality->onValueChangeInt.AddListener([panel](int v) { panel->OnGraphicQualitySetting_ValueChange(v); });
    auto* eyeCare = UiSettingFunctionSwitch::BuildRow(window, "EyeCareSetting", "Eye Care",
                                                      {"Normal", "Eye Care", "Night"}, -490);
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

    // UiUpdate reads these five references, so a control left out here would not be passed on to
    // show its stored value.
    panel->bgmSetting = bgm;
    panel->sfxSetting = sfx;
    panel->vibrationSetting = vibration;
    panel->graphicQualitySetting = quality;
    panel->eyeCareSetting = eyeCare;
    return panel;
}

}  // namespace GameFlows::Main::UI
