/*
 * Shows what has just been unlocked and holds back the close button until the rewards have been
 * revealed. Build makes the parts for all variants at once, and one of the three setup methods
 * then picks the title, picture and shortcut button and fills the reward tiles. Open hides the
 * close button, OnOpenCompleted starts the reveal coroutine, and that coroutine brings the button
 * back. A setup method belongs before opening, since Build itself hides only the trophy icon.
 */
#include "ui/popups/UiPopupUnlockRewardedPanel.h"

#include "audio/lightweight/AudioLightweightManager.h"
#include "engine/core/Tween.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "ui/features/theme/UiThemePanel.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiLocal.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameElements::AudioSystem::LightweightSystem::AudioLightweightManager;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiLocal;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAnimations;

UiPopupUnlockRewardedPanel::UiPopupUnlockRewardedPanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

// Numbers the tiles already in the list; those that FillTiles makes later get their number there.
void UiPopupUnlockRewardedPanel::Initialized() {
    UiPanelAbstract::Initialized();
    UiRewardedItem::InitializeTiles(uiRewardedItems);
}

void UiPopupUnlockRewardedPanel::UpdateLocal_TileTMP(const std::string& key) {
    UiLocal::Set(titleTMP, key);
}

// Each flag drives one object and all four are written on each call, so nothing from an earlier
// setup stays visible. The two shortcut buttons share one position, so at most one of
// dailyChallengeBt and themeBt should be true.
void UiPopupUnlockRewardedPanel::ShowFeature(bool dailyChallenge, bool dailyChallengeBt, bool theme,
                                             bool themeBt) {
    if (auto* o = dailyChallangeObj.Get()) o->SetActive(dailyChallenge);
    if (auto* o = dailyChallangeBtObj.Get()) o->SetActive(dailyChallengeBt);
    if (auto* o = themeObj.Get()) o->SetActive(theme);
    if (auto* o = themeBtObj.Get()) o->SetActive(themeBt);
}

void UiPopupUnlockRewardedPanel::Setup_DailyChallenge(const std::vector<RewardedInfo>& rewardedInfos) {
    UpdateLocal_TileTMP(kTitleDailyChallenge);
    if (auto* icon = iconImg.Get()) icon->gameObject().SetActive(false);
    ShowFeature(true, true, false, false);
    UiRewardedItem::FillTiles(uiRewardedItems, uiRewardedItem_Prf, uiRewardedItems_Parent.Get(),
                              &rewardedInfos);
}

// Shows the theme picture but no shortcut button, unlike the daily challenge.
void UiPopupUnlockRewardedPanel::Setup_Theme(const std::vector<RewardedInfo>& rewardedInfos) {
    UpdateLocal_TileTMP(kTitleTheme);
    if (auto* icon = iconImg.Get()) icon->gameObject().SetActive(false);
    ShowFeature(false, false, true, false);
    UiRewardedItem::FillTiles(uiRewardedItems, uiRewardedItem_Prf, uiRewardedItems_Parent.Get(),
                              &rewardedInfos);
}

void UiPopupUnlockRewardedPanel::Setup(const engine::SpritePtr& trophieSpr,
                                       const std::vector<RewardedInfo>& rewardedInfos) {
    UpdateLocal_TileTMP(kTitleUnlocked);
    if (auto* icon = iconImg.Get()) {
        icon->sprite = trophieSpr;
        // The native size comes from the sprite, so this has to follow the assignment. It replaces
        // the 200 by 200 size given in Build.
        icon->SetNativeSize();
        icon->gameObject().SetActive(true);
    }
    ShowFeature(false, false, false, false);
    UiRewardedItem::FillTiles(uiRewardedItems, uiRewardedItem_Prf, uiRewardedItems_Parent.Get(),
                              &rewardedInfos);
}

// Both resets come before the base call, so the pop-up does not appear with a close button left
// over from an earlier opening. The caption's alpha returns to 0 because the fade starts from its
// current value.
void UiPopupUnlockRewardedPanel::Open(bool isSwitch) {
    if (auto* close = closeBtObj.Get()) close->SetActive(false);
    if (auto* caption = closeBtTMP.Get()) caption->color.a = 0;
    UiPanelAbstract::Open(isSwitch);
}

void UiPopupUnlockRewardedPanel::OnOpenCompleted() {
    UiPanelAbstract::OnOpenCompleted();
    // A handle of 0 or more means that a reveal is still running. Stopping it first keeps two
    // coroutines from popping the same tiles and sharing ieOpenEffect.
    if (ieOpenEffect >= 0) StopCoroutine(ieOpenEffect);
    ieOpenEffect = StartCoroutine(IEOpenEffect());
    if (auto* audio = AudioLightweightManager::Instance()) audio->Play(openAudioSoundIdentify);
}

// Pops the tiles, waits, then shows the close button. With three visible tiles the reveal takes 3
// x 0.25 = 0.75 s, the button appears 1.5 s later at 2.25 s, and its caption is fully opaque at
// 2.75 s.
engine::Task<void> UiPopupUnlockRewardedPanel::IEOpenEffect() {
    engine::Task<void> reveal = UiRewardedItem::TRevealTiles(uiRewardedItems);
    co_await reveal;
    co_await engine::WaitRealSeconds(kCloseDelaySeconds);
    if (auto* close = closeBtObj.Get()) close->SetActive(true);
    if (auto* caption = closeBtTMP.Get()) {
        // Only the caption fades in; the button itself is active from the line above. The fade is
        // not awaited.
        engine::Tweens::To([caption] { return caption->color.a; },
                           [caption](float a) { caption->color.a = a; }, 1.0f, kCloseFadeSeconds)
            ->SetUpdate(true)
            .SetTarget(caption);
    }
    // Marks the reveal as finished, so IsRevealing turns false while the caption may still be
    // fading.
    ieOpenEffect = -1;
}

void UiPopupUnlockRewardedPanel::OnClick_DailyChallengeBt() {
    if (auto* ui = UiManager::Instance()) ui->SwitchPanel<DailyChallenge::UiDailyChallengePanel>();
}

void UiPopupUnlockRewardedPanel::OnClick_ThemeBt() {
    if (auto* ui = UiManager::Instance()) ui->SwitchPanel<Theme::UiThemePanel>();
}

UiPopupUnlockRewardedPanel* UiPopupUnlockRewardedPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupUnlockRewardedPanel");
    auto* panel = node->AddComponent<UiPopupUnlockRewardedPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    engine::ui::Text* title = nullptr;
    // PopupWindow hands back the title label through the last argument. The ribbon resized below
    // is that label's parent.
    auto* window = UiKit::PopupWindow(node, {680, 820}, kTitleUnlocked, &title);
    // the two-line daily-challenge title needs a taller ribbon
    UiKit::Place(&title->transform().parent()->gameObject(), {0.5f, 1}, {560, 130}, {0, -8});

    auto* picture = UiKit::Node(window, "Picture");
    UiKit::Place(picture, {0.5f, 1}, {260, 220}, {0, -270});
    auto* glow = UiKit::Icon(picture, "Glow", "soft_glow", {300, 300});
    glow->color = UiKit::kGold.WithAlpha(0.8f);
    auto* daily = UiKit::Icon(picture, "DailyChallenge", "icon_calendar", {200, 200});
    auto* theme = UiKit::Icon(picture, "Theme", "icon_palette", {200, 200});
    auto* icon = UiKit::Icon(picture, "Icon", "icon_trophy_gold", {200, 200});
    // The icon stays hidden until Setup supplies a trophy sprite. The calendar and palette
    // pictures occupy the same place and are switched by ShowFeature.
    icon->gameObject().SetActive(false);

    auto* row = UiKit::Node(window, "Rewards");
    UiKit::Place(row, {0.5f, 0.5f}, {640, 180}, {0, -70});
    // Tiles from the standard template are 150 wide, so four with three gaps of 10 take 630 of the
    // row's 640.
    auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;

    auto* dailyBt = UiKit::TextButton(window, "DailyChallengeBt", "button_orange", "Play", 40);
    UiKit::Place(&dailyBt->gameObject(), {0.5f, 0}, {260, 100}, {-140, 90});
    dailyBt->onClick.AddListener([panel] { panel->OnClick_DailyChallengeBt(); });
    auto* themeBt = UiKit::TextButton(window, "ThemeBt", "button_purple", "Themes", 40);
    // Same anchor, size and offset as the daily challenge button.
    UiKit::Place(&themeBt->gameObject(), {0.5f, 0}, {260, 100}, {-140, 90});
    themeBt->onClick.AddListener([panel] { panel->OnClick_ThemeBt(); });
    auto* close = UiKit::TextButton(window, "CloseBt", "button_green", "Close", 40);
    UiKit::Place(&close->gameObject(), {0.5f, 0}, {260, 100}, {140, 90});
    close->onClick.AddListener([panel] { panel->OnClick_BackBt(); });

    panel->titleTMP = title;
    panel->iconImg = icon;
    panel->uiRewardedItems_Parent = row;
    panel->closeBtObj = &close->gameObject();
    // Open and the reveal change this label's alpha apart from the button's active state, so it is
    // kept separately.
    panel->closeBtTMP = close->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    panel->dailyChallangeObj = &daily->gameObject();
    panel->dailyChallangeBtObj = &dailyBt->gameObject();
    panel->themeObj = &theme->gameObject();
    panel->themeBtObj = &themeBt->gameObject();
    panel->openAudioSoundIdentify = AudioSoundIdentify::FromNames("UiSounds", "popup_open");
    return panel;
}

}  // namespace GameFlows::Main::UI
