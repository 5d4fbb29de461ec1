/*
 * Takes a level chest from closed to collected. Setup has ChestManager open the due chest, grants
 * and saves the free rewards and resets the view; taps then count openChestCount down to 0, which
 * starts IEOpenEffect. That routine opens the lid, reveals the tiles and finally shows the close
 * button, while a rewarded ad grants the other rewards and shows the button sooner. isExiting
 * blocks further clicks once leaving has begun, and ieOpenEffect holds the id of the running
 * effect so that it can be stopped.
 */
#include "ui/popups/UiPopupChestRewardedPanel.h"

#include <algorithm>
#include <span>

#include "audio/lightweight/AudioLightweightManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/GameManager.h"
#include "gamecore/chests/ChestManager.h"
#include "gamecore/inventory/RewardedManager.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "platform/haptics/Haptics.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameElements::AudioSystem::LightweightSystem::AudioLightweightManager;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAnimations;
using Orvane::MonetSystem::AdsManager;

namespace {

// A reference that resolves to null is skipped, so callers can toggle optional nodes without
// checking them.
void Show(const engine::Ref<engine::GameObject>& node, bool active) {
    if (auto* n = node.Get()) n->SetActive(active);
}

bool Shown(const engine::Ref<engine::GameObject>& node) {
    auto* n = node.Get();
    return n && n->activeSelf();
}

// A burst under a hidden parent is left alone rather than played unseen.
void Play(const engine::Ref<UiSparkleBurst>& burst) {
    if (auto* b = burst.Get(); b && b->gameObject().activeInHierarchy()) b->Play();
}

void PlaySound(const UiPopupChestRewardedPanel::AudioSoundIdentify& sound) {
    if (auto* audio = AudioLightweightManager::Instance()) audio->Play(sound);
}

}  // namespace

UiPopupChestRewardedPanel::UiPopupChestRewardedPanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

void UiPopupChestRewardedPanel::Initialized() {
    UiPanelAbstract::Initialized();
    UiRewardedItem::InitializeTiles(uiRewardedItems);
}

engine::Transform* UiPopupChestRewardedPanel::ChestIcon() const {
    auto* icon = chestIconImg.Get();
    return icon ? &icon->transform() : nullptr;
}

bool UiPopupChestRewardedPanel::Setup() {
    adsRewarded_MoreItem = false;
    isExiting = false;
    ChestManager* chests = ChestManager::Instance();
    // The condition itself opens the chest, so it is no mere query: once it returns true, the
    // grant and the save below have to follow.
    if (!chests || !chests->Open_LevelChest()) {
        engine::Log::Warning(kLogNotDue);
        return false;
    }
    const auto& rolled = chests->RewardedInfos();
    // The panel keeps its own copy, which the ad reward later reads by position. The span taken
    // next needs at least kFreeRewards entries.
    rewardedInfos.assign(rolled.begin(), rolled.end());
    // The opening and its free rewards are saved together: nothing to lose, nothing to roll again.
    RewardedManager::Rewarded(std::span<const RewardedInfo>(rewardedInfos).first(kFreeRewards));
    GameManager::SaveGameDatas();

    UiRewardedItem::FillTiles(uiRewardedItems, uiRewardedItem_Prf, uiRewardedItems_Parent.Get(),
                              &rewardedInfos);
    // the tiles take the rewards above 0 in order; ad-tagged by the reward's own position
    size_t tile = 0;
    // p walks the rewards and tile walks the tiles, and they drift apart when an amount is 0. With
    // amounts 5, 0, 3, 2, position 2 lands on tile 1 and position 3 on tile 2; both get the ad tag
    // because p is at least 2, though tile 1 would not qualify by its own index.
    for (size_t p = 0; p < rewardedInfos.size() && tile < uiRewardedItems.size(); ++p) {
        if (rewardedInfos[p].Amount() <= 0) continue;
        if (auto* t = uiRewardedItems[tile].Get(); t && p >= static_cast<size_t>(kFreeRewards)) {
            t->Setup(rewardedInfos[p], true);
        }
        // Advances for free rewards and for null tiles too, to stay in step with the order of the
        // filled tiles.
        ++tile;
    }
    // The upper bound is excluded, so a chest takes 3, 4 or 5 taps.
    openChestCount = engine::Random::Range(3, 6);

    // An effect left from an earlier opening has to stop before the view is reset, or it would go
    // on to swap the lid and show the close button of the new chest.
    StopOpenEffect();
    Show(chestObj, true);
    if (auto* chest = chestObj.Get()) engine::ui::RectTransform::Of(*chest)->SetAnchoredPosition({0, 0});
    if (engine::Transform* icon = ChestIcon()) {
        // Running tweens are killed first, since they would overwrite the scale and angles set
        // next.
        gameObject().world().tweens().Kill(icon);
        icon->SetLocalScale({1, 1, 1});
        icon->SetLocalEulerAngles({0, 0, 0});
    }
    if (auto* img = chestIconImg.Get()) img->sprite = chestIconCloseSpr;
    Show(chestClosePSObj, true);
    Show(chestOpenPSObj, false);
    Show(openChestBtObj, true);
    Show(moreItemBtObj, false);
    Show(closeBtObj, false);
    // Both captions sit under the hidden close button, so this only prepares which one appears
    // with it.
    Show(closeBt_LoseItObj, true);
    Show(closeBt_TapToCollectObj, false);
    return true;
}

void UiPopupChestRewardedPanel::OnOpenCompleted() {
    UiPanelAbstract::OnOpenCompleted();
    StopOpenEffect();
    PlaySound(openAudioSoundIdentify);
}

void UiPopupChestRewardedPanel::StopOpenEffect() {
    if (ieOpenEffect >= 0) StopCoroutine(ieOpenEffect);
    ieOpenEffect = -1;
}

// Shakes the icon around z and, when scale is above 0, also in x and y. Both tweens carry the icon
// as their target, which lets Setup and IEOpenEffect kill them together.
void UiPopupChestRewardedPanel::Shake(float duration, float rotation, int rotationVibrato, float scale,
                                      int scaleVibrato) {
    engine::Transform* t = ChestIcon();
    if (!t) return;
    engine::Tweens::Shake([t] { return t->localEulerAngles(); },
                          [t](engine::Vec3 e) { t->SetLocalEulerAngles(e); }, {0, 0, rotation}, duration,
                          rotationVibrato, 90, true)
        ->SetUpdate(true)
        .SetTarget(t);
    // A scale of 0 leaves the icon's scale free for a tween of the caller, as the burst in
    // IEOpenEffect needs.
    if (scale <= 0) return;
    engine::Tweens::Shake([t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                          {scale, scale, 0}, duration, scaleVibrato, 90, true)
        ->SetUpdate(true)
        .SetTarget(t);
}

void UiPopupChestRewardedPanel::OnClick_OpenChestBt() {
    // At a count of 0 the chest is already opening, so a late tap must not start the effect again.
    if (isExiting || openChestCount <= 0) return;
    openChestCount = std::max(0, openChestCount - 1);
    // k is the number of taps left plus one, so it is at least 1 and can be divided by. On a chest
    // of five, the first tap gives k = 5: 6 degrees, vibrato 2, scale 0.2. The last gives k = 1:
    // 30 degrees, vibrato 10, scale 1.
    const int k = openChestCount + 1;
    // stronger shakes as the lid gives
    Shake(kTapShakeSeconds, 30.0f / static_cast<float>(k), 10 / k, 1.0f / static_cast<float>(k), 5 / k);
    if (openChestCount == 0) {
        Show(openChestBtObj, false);
        OpenChest();
    }
    Play(tapChestPS);
    platform::Haptics::Play(platform::HapticType::LightImpact);
}

void UiPopupChestRewardedPanel::OpenChest() {
    // Stopping the old routine first keeps a single effect at work on the icon and the buttons.
    StopOpenEffect();
    ieOpenEffect = StartCoroutine(IEOpenEffect());
}

void UiPopupChestRewardedPanel::ShowCloseLabel() {
    // Reads the ad flag at the moment of showing, so an ad that paid while the effect was running
    // keeps "Collect all" and does not bring "No, thanks" back.
    Show(closeBt_LoseItObj, !adsRewarded_MoreItem);
    Show(closeBt_TapToCollectObj, adsRewarded_MoreItem);
    Show(closeBtObj, true);
}

engine::Task<void> UiPopupChestRewardedPanel::IEOpenEffect() {
    Show(chestClosePSObj, false);
    Play(openChestPS);
    if (engine::Transform* t = ChestIcon()) {
        // Clears the shakes left by the taps, so that only the burst moves the icon.
        gameObject().world().tweens().Kill(t);
        Shake(kBurstSeconds, 30, 10, 0, 0);
        engine::Tweens::To([t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                           engine::Vec3{0.5f, 0.5f, 1}, kBurstSeconds)
            ->SetEase(openChestCurve)
            .SetUpdate(true)
            .SetTarget(t);
    }
    // Waits exactly as long as the burst tweens last, so that the lid changes when the icon has
    // shrunk to half size.
    co_await engine::WaitRealSeconds(kBurstSeconds);

    if (engine::Transform* t = ChestIcon()) {
        gameObject().world().tweens().Kill(t);
        // A killed shake can leave the icon tilted, so the angles are set straight. The scale is
        // left as it is, because the pop grows from there back to 1.
        t->SetLocalEulerAngles({0, 0, 0});
        engine::Tweens::To([t] { return t->localScale(); }, [t](engine::Vec3 s) { t->SetLocalScale(s); },
                           engine::Vec3{1, 1, 1}, kPopSeconds)
            ->SetEase(engine::Ease::OutBack)
            .SetUpdate(true)
            .SetTarget(t);
    }
    // Swapped while the icon is small, before the pop brings it back to full size.
    if (auto* img = chestIconImg.Get()) img->sprite = chestIconOpenSpr;
    Show(chestOpenPSObj, true);
    PlaySound(openChestAudioSoundIdentify);
    platform::Haptics::Play(platform::HapticType::SoftImpact);
    // an ad already watched leaves nothing more to offer
    Show(moreItemBtObj, !adsRewarded_MoreItem);
    co_await engine::WaitRealSeconds(kPopSeconds);

    engine::Task<void> reveal = UiRewardedItem::TRevealTiles(uiRewardedItems);
    co_await reveal;

    // Moves the chest to y = -50; Setup puts it back to 0, so every opening slides from the same
    // place.
    if (auto* chest = chestObj.Get()) {
        auto* rt = engine::ui::RectTransform::Of(*chest);
        engine::Tweens::To([rt] { return rt->anchoredPosition(); },
                           [rt](engine::Vec2 p) { rt->SetAnchoredPosition(p); }, engine::Vec2{0, -50},
                           kSlideSeconds)
            ->SetUpdate(true)
            .SetTarget(rt);
    }
    // With the 1 s burst and the 0.5 s pop, the close button comes at least 3 s after the effect
    // starts, plus the time of the reveal. The ad offer is on screen well before that.
    co_await engine::WaitRealSeconds(kCloseDelaySeconds);
    ShowCloseLabel();
    // Marks the effect as finished, so that StopOpenEffect does not try to stop an id that has run
    // out.
    ieOpenEffect = -1;
}

void UiPopupChestRewardedPanel::OnClick_MoreItemBt() {
    if (isExiting || adsRewarded_MoreItem) return;
    // Nothing changes until the callback arrives: an ad that does not pay leaves the offer and the
    // tags as they were.
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_MoreItem(); }, AdsID::Chest_MoreItem);
}

// Grants only the rewards from position kFreeRewards on. With four of them these are positions 2
// and 3, as Setup has already paid 0 and 1.
void UiPopupChestRewardedPanel::OnAdsRewarded_MoreItem() {
    // The flag is checked and set before the grant, so a repeated callback pays nothing.
    if (adsRewarded_MoreItem) return;
    adsRewarded_MoreItem = true;
    // paid now, so a kill before closing keeps what the ad earned
    if (rewardedInfos.size() > static_cast<size_t>(kFreeRewards))
        RewardedManager::Rewarded(std::span<const RewardedInfo>(rewardedInfos).subspan(kFreeRewards));
    GameManager::SaveGameDatas();
    Show(moreItemBtObj, false);
    Show(closeBt_LoseItObj, false);
    Show(closeBt_TapToCollectObj, true);
    // With everything granted there is no reason to wait for the delay in IEOpenEffect, so the
    // player may leave at once.
    Show(closeBtObj, true);
    StartCoroutine(IEAdsReveal());
}

engine::Task<void> UiPopupChestRewardedPanel::IEAdsReveal() {
    for (auto& ref : uiRewardedItems) {
        UiRewardedItem* tile = ref.Get();
        // Inactive tiles are passed over without a wait, which keeps the rhythm even when fewer
        // tiles are filled.
        if (!tile || !tile->Active()) continue;
        tile->DeactiveAds();
        tile->Effect();
        co_await engine::WaitRealSeconds(UiRewardedItem::kRevealStepSeconds);
    }
}

void UiPopupChestRewardedPanel::OnClick_BackBt() {
    // only an open chest whose close button shows can be left
    if (openChestCount > 0 || isExiting || !Shown(closeBtObj)) return;
    // Set before either way out, so a second tap during the hiding of the tiles cannot start
    // another exit.
    isExiting = true;
    // After a paid ad the pop-up leaves directly; otherwise IEExit first hides the tiles.
    if (adsRewarded_MoreItem) {
        RunBaseBack();
        return;
    }
    StartCoroutine(IEExit());
}

engine::Task<void> UiPopupChestRewardedPanel::IEExit() {
    // Goes from the last tile to the first, the reverse of the order in IEAdsReveal.
    for (auto it = uiRewardedItems.rbegin(); it != uiRewardedItems.rend(); ++it) {
        UiRewardedItem* tile = it->Get();
        if (!tile || !tile->Active()) continue;
        tile->EffectHide();
        co_await engine::WaitRealSeconds(UiRewardedItem::kRevealStepSeconds);
    }
    co_await engine::WaitRealSeconds(kExitDelaySeconds);
    RunBaseBack();
}

// Makes the same checks as the base back click but keeps the answer of BackPanel, which the base
// ignores and isExiting depends on.
void UiPopupChestRewardedPanel::RunBaseBack() {
    UiManager* ui = GetUiManager();
    // Evaluated from left to right, so BackPanel is called only when the button is enabled, the
    // panel is free and a manager exists.
    const bool left = enableBackBt && IsFree() && ui && ui->BackPanel();
    // a refused back must not leave the pop-up deaf to every later tap
    if (!left) isExiting = false;
}

// Builds the node tree in code and wires it to the panel. The component is added before the
// buttons because their listeners capture its pointer, and the references are assigned once all
// nodes exist.
UiPopupChestRewardedPanel* UiPopupChestRewardedPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupChestRewardedPanel");
    auto* panel = node->AddComponent<UiPopupChestRewardedPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {680, 940}, "Level Chest");

    auto* area = UiKit::Node(window, "ChestArea");
    UiKit::Place(area, {0.5f, 1}, {340, 340}, {0, -330});
    auto* chest = UiKit::Node(area, "Chest");
    UiKit::Place(chest, {0.5f, 0.5f}, {340, 340});
    auto* closedGlow = UiKit::Icon(chest, "ClosedGlow", "soft_glow", {360, 360});
    closedGlow->color = UiKit::kGold.WithAlpha(0.5f);
    auto* openGlow = UiKit::Icon(chest, "OpenGlow", "soft_glow", {460, 460});
    openGlow->color = UiKit::kGold.WithAlpha(0.9f);
    auto* icon = UiKit::Icon(chest, "Icon", "icon_chest_closed", {260, 260});
    auto* tapBurst = UiSparkleBurst::Build(chest, 8, 140);
    auto* openBurst = UiSparkleBurst::Build(chest, 16, 220);
    // The tap area is a button stretched over the whole chest. Its image is fully transparent and
    // it has neither transition nor punch, so the only visible answer to a tap is that of the
    // chest.
    auto* tap = UiKit::Button(chest, "OpenChestBt", "");
    tap->transition = engine::ui::Selectable::Transition::None;
    tap->punchScale = 0;
    if (auto* g = tap->gameObject().GetComponent<engine::ui::Image>()) g->color = engine::Color(1, 1, 1, 0);
    UiKit::Stretch(&tap->gameObject());
    tap->onClick.AddListener([panel] { panel->OnClick_OpenChestBt(); });
    auto* hint = UiKit::Title(&tap->gameObject(), "Hint", "Tap to open!", 34);
    UiKit::Place(&hint->gameObject(), {0.5f, 0}, {340, 50}, {0, -10});

    auto* row = UiKit::Node(window, "Rewards");
    UiKit::Place(row, {0.5f, 0}, {640, 180}, {0, 330});
    auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 6;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;

    auto* more = UiKit::Button(window, "MoreItemBt", "button_orange");
    UiKit::Place(&more->gameObject(), {0.5f, 0}, {330, 100}, {0, 195});
    auto* moreText = UiKit::Title(&more->gameObject(), "Caption", "Get all", 38);
    UiKit::Stretch(&moreText->gameObject(), 80, 14, 6, 12);
    UiKit::Icon(&more->gameObject(), "Ad", "icon_ad_badge", {60, 60}, {0, 0.5f}, {48, 4});
    more->onClick.AddListener([panel] { panel->OnClick_MoreItemBt(); });

    auto* close = UiKit::Button(window, "CloseBt", "button_green");
    UiKit::Place(&close->gameObject(), {0.5f, 0}, {300, 90}, {0, 80});
    close->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    // Two captions share one button and are shown in turn: this one while the ad rewards are
    // unpaid, the other after they are granted.
    auto* loseIt = UiKit::Title(&close->gameObject(), "LoseIt", "No, thanks", 34);
    UiKit::Stretch(&loseIt->gameObject(), 10, 10, 6, 12);
    auto* collect = UiKit::Title(&close->gameObject(), "TapToCollect", "Collect all", 34);
    UiKit::Stretch(&collect->gameObject(), 10, 10, 6, 12);

    panel->uiRewardedItems_Parent = row;
    panel->chestObj = chest;
    panel->chestIconImg = icon;
    panel->chestIconCloseSpr = UiKit::Sprite("icon_chest_closed");
    panel->chestIconOpenSpr = UiKit::Sprite("icon_chest_open");
    panel->openChestBtObj = &tap->gameObject();
    panel->closeBtObj = &close->gameObject();
    panel->moreItemBtObj = &more->gameObject();
    panel->closeBt_LoseItObj = &loseIt->gameObject();
    panel->closeBt_TapToCollectObj = &collect->gameObject();
    // The two glows stand for the closed and the open state, and are switched along with the lid.
    panel->chestClosePSObj = &closedGlow->gameObject();
    panel->chestOpenPSObj = &openGlow->gameObject();
    panel->tapChestPS = tapBurst;
    panel->openChestPS = openBurst;
    panel->openAudioSoundIdentify = AudioSoundIdentify::FromNames("UiSounds", "popup_open");
    panel->openChestAudioSoundIdentify = AudioSoundIdentify::FromNames("UiSounds", "chest_open");
    // Matches the closed state until the first Setup, which sets these nodes again for each chest.
    more->gameObject().SetActive(false);
    close->gameObject().SetActive(false);
    collect->gameObject().SetActive(false);
    openGlow->gameObject().SetActive(false);
    return panel;
}

}  // namespace GameFlows::Main::UI
