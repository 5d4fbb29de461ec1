/*
 * Shows a trophy and a row of reward tiles in a pop-up. Setup puts in the sprite and the rewards
 * and should come before the opening; when that completes, OnOpenCompleted starts the reveal of
 * the tiles and plays the sound. The rewards are only displayed: nothing in this class grants or
 * saves them, so that is up to the caller.
 */
#include "ui/popups/UiPopupDailyChallangeRewardedPanel.h"

#include "audio/lightweight/AudioLightweightManager.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameElements::AudioSystem::LightweightSystem::AudioLightweightManager;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;

UiPopupDailyChallangeRewardedPanel::UiPopupDailyChallangeRewardedPanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

void UiPopupDailyChallangeRewardedPanel::Initialized() {
    UiPanelAbstract::Initialized();
    UiRewardedItem::InitializeTiles(uiRewardedItems);
}

void UiPopupDailyChallangeRewardedPanel::Setup(const engine::SpritePtr& trophieSpr,
                                               const std::vector<RewardedInfo>& rewardedInfos) {
    // Without a trophy image the tiles are still filled.
    if (auto* trophy = trophieImg.Get()) {
        trophy->sprite = trophieSpr;
        // Comes after the sprite is assigned, as the size is taken from it; it replaces the 220 by
        // 220 given in Build.
        trophy->SetNativeSize();
    }
    // The list is passed on by address and this panel keeps no copy of it.
    UiRewardedItem::FillTiles(uiRewardedItems, uiRewardedItem_Prf, uiRewardedItems_Parent.Get(),
                              &rewardedInfos);
}

void UiPopupDailyChallangeRewardedPanel::OnOpenCompleted() {
    UiPanelAbstract::OnOpenCompleted();
    // A reveal still running from an earlier opening is stopped, so that two routines never work
    // on the same tiles.
    if (ieOpenEffect >= 0) StopCoroutine(ieOpenEffect);
    ieOpenEffect = StartCoroutine(IEOpenEffect());
    if (auto* audio = AudioLightweightManager::Instance()) audio->Play(openAudioSoundIdentify);
}

engine::Task<void> UiPopupDailyChallangeRewardedPanel::IEOpenEffect() {
    engine::Task<void> reveal = UiRewardedItem::TRevealTiles(uiRewardedItems);
    co_await reveal;
    // Back to -1 at the end, so that the next opening does not stop a routine that has already
    // finished.
    ieOpenEffect = -1;
}

UiPopupDailyChallangeRewardedPanel* UiPopupDailyChallangeRewardedPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupDailyChallangeRewardedPanel");
    auto* panel = node->AddComponent<UiPopupDailyChallangeRewardedPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {680, 760}, "Monthly Prize");
    auto* glow = UiKit::Icon(window, "Glow", "soft_glow", {320, 320}, {0.5f, 1}, {0, -260});
    glow->color = UiKit::kGold.WithAlpha(0.8f);
    auto* trophy = UiKit::Icon(window, "Trophy", "icon_trophy_gold", {220, 220}, {0.5f, 1}, {0, -260});
    auto* row = UiKit::Node(window, "Rewards");
    UiKit::Place(row, {0.5f, 0.5f}, {640, 180}, {0, -60});
    // The layout group centres the tiles, so a row with few rewards stays in the middle of the
    // window.
    auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    auto* claim = UiKit::TextButton(window, "ClaimBt", "button_green", "Claim", 42);
    UiKit::Place(&claim->gameObject(), {0.5f, 0}, {280, 104}, {0, 86});
    // Claiming is the ordinary back click, so it does nothing while the back button is disabled or
    // the panel is not free.
    claim->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    panel->trophieImg = trophy;
    panel->uiRewardedItems_Parent = row;
    panel->openAudioSoundIdentify = AudioSoundIdentify::FromNames("UiSounds", "popup_open");
    return panel;
}

}  // namespace GameFlows::Main::UI
