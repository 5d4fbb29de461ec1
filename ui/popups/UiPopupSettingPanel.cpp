/*
 * Builds the settings window and links its controls to the shared setting actions. A change
 * travels from a row's listener through a panel handler to UiSettingActions; in the other
 * direction, UiUpdate hands the rows to UiSettingActions so that they show the stored values. The
 * panel keeps no setting values itself, only references to the rows. Those are filled at the end
 * of Build, so UiUpdate relies on Build having run.
 */
#include "ui/popups/UiPopupSettingPanel.h"

#include "engine/core/Application.h"
#include "framework/app/GameManager.h"
#include "ui/features/theme/UiThemePanel.h"
#include "ui/popups/UiSettingActions.h"
#include "ui/popups/UiSettingFunctionSlider.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using ::GameManager;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiPanelAnimations;

UiPopupSettingPanel::UiPopupSettingPanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

// The base class opens the panel before the save runs, and the save happens on each call, whatever
// isSwitch holds.
void UiPopupSettingPanel::Open(bool isSwitch) {
    UiPanelAbstract::Open(isSwitch);
    GameManager::SaveGameDatas();
}

// The rows are handed over by position: music, sound, vibration, graphics, eye care. The first
// three share one type, so swapping two of them would still compile but mix up their rows.
void UiPopupSettingPanel::UiUpdate() {
    UiSettingActions::ShowStored({bgmSetting.Get(), sfxSetting.Get(), vibrationSetting.Get(),
                                  graphicQualitySetting.Get(), eyeCareSetting.Get()});
}

void UiPopupSettingPanel::OnSFXSetting_ValueChange(bool value) {
    UiSettingActions::SFX(value);
}

void UiPopupSettingPanel::OnBGMSetting_ValueChange(bool value) {
    UiSettingActions::BGM(value);
}

void UiPopupSettingPanel::OnVibrationSetting_ValueChange(bool value) {
    UiSettingActions::Vibration(value);
}

void UiPopupSettingPanel::OnGraphicQualitySetting_ValueChange(bool value) {
    UiSettingActions::GraphicQuality(value);
}

// Serves the row's int event, while the bool overload above serves its bool event. The argument
// type alone decides which one a call reaches.
void UiPopupSettingPanel::OnGraphicQualitySetting_ValueChange(int value) {
    UiSettingActions::GraphicQuality(value);
}

void UiPopupSettingPanel::OnEyeCareSetting_ValueChange(int value) {
    UiSettingActions::EyeCare(value);
}

void UiPopupSettingPanel::OnClick_ThemeBt() {
    if (auto* ui = GetUiManager()) ui->SwitchPanel<Theme::UiThemePanel>();
}

void UiPopupSettingPanel::OnClick_ContactUsBt() {
    GameManager::OpenURL(GameManager::GgGameLink());
}

// Runs with the localized word for kVersionKey and appends the application version: "Version" and
// a version of 1.2.0 would give "Version 1.2.0".
void UiPopupSettingPanel::OnUpdateString_version_LSE(const std::string& value) {
    if (auto* text = version_TMP.Get()) text->text = value + " " + engine::Application::version();
}

UiPopupSettingPanel* UiPopupSettingPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupSettingPanel");
    auto* panel = node->AddComponent<UiPopupSettingPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {640, 1000}, "Settings");

    // No layout group spaces the rows. Each has a fixed offset, 105 apart here (-140, -245, -350),
    // so a row added in between means moving the ones below it by hand.
    auto* bgm = UiSettingFunctionSlider::BuildRow(window, "BgmSetting", "glyph_music", "Music", -140);
    auto* sfx = UiSettingFunctionSlider::BuildRow(window, "SfxSetting", "glyph_sound", "Sound", -245);
    auto* vibration =
        UiSettingFunctionSlider::BuildRow(window, "VibrationSetting", "glyph_vibration", "Vibration", -350);
    bgm->onValueChange.AddListener([panel](bool v) { panel->OnBGMSetting_ValueChange(v); });
    sfx->onValueChange.AddListener([panel](bool v) { panel->OnSFXSetting_ValueChange(v); });
    vibration->onValueChange.AddListener([panel](bool v) { panel->OnVibrationSetting_ValueChange(v); });

    auto* quality = UiSettingFunctionSwitch::BuildRow(window, "GraphicQualitySetting", "Graphics",
                                                      {"Low", "Medium", "High"}, -465);
    // This row reports through two events, and both are forwarded. The lambda parameter types pick
    // the matching handler overload, so they must stay bool and int.
    quality->onValueChange.AddListener([panel](bool v) { panel->OnGraphicQualitySetting_ValueChange(v); });
    quality->onValueChangeInt.AddListener([panel](int v) { panel->OnGraphicQualitySetting_ValueChange(v); });
    auto* eyeCare = UiSettingFunctionSwitch::BuildRow(window, "EyeCareSetting", "Eye Care",
                                                      {"Normal", "Eye Care", "Night"}, -575);
    eyeCare->onValueChangeInt.AddListener([panel](int v) { panel->OnEyeCareSetting_ValueChange(v); });

    auto* theme = UiKit::TextButton(window, "ThemeBt", "button_purple", "Themes", 38);
    // Shares its height with the contact button: the offsets -145 and 145 are 290 apart and each
    // button is 270 wide, which leaves a gap of 20.
    UiKit::Place(&theme->gameObject(), {0.5f, 1}, {270, 96}, {-145, -700});
    theme->onClick.AddListener([panel] { panel->OnClick_ThemeBt(); });
    auto* contact = UiKit::TextButton(window, "ContactUsBt", "button_blue", "Contact Us", 34);
    UiKit::Place(&contact->gameObject(), {0.5f, 1}, {270, 96}, {145, -700});
    contact->onClick.AddListener([panel] { panel->OnClick_ContactUsBt(); });

    auto* close = UiKit::TextButton(window, "CloseBt", "button_green", "OK", 44);
    UiKit::Place(&close->gameObject(), {0.5f, 0}, {260, 104}, {0, 110});
    close->onClick.AddListener([panel] { panel->OnClick_BackBt(); });

    auto* version = UiKit::Label(window, "Version", "", 26, UiKit::kInkSoft);
    UiKit::Place(&version->gameObject(), {0.5f, 0}, {560, 40}, {0, 40});
    // Set before the binding below, because the bound callback writes through version_TMP and
    // would skip the text if the reference were still empty.
    panel->version_TMP = version;
    UiLocal::Bind(&version->gameObject(), kVersionKey,
                  [panel](const std::string& v) { panel->OnUpdateString_version_LSE(v); });

    panel->bgmSetting = bgm;
    panel->sfxSetting = sfx;
    panel->vibrationSetting = vibration;
    panel->graphicQualitySetting = quality;
    panel->eyeCareSetting = eyeCare;
    return panel;
}

}  // namespace GameFlows::Main::UI
