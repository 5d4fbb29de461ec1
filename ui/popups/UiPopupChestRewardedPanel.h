#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "ui/popups/UiRewardedItem.h"
#include "ui/popups/UiSparkleBurst.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The level chest: tapped open in three to five taps, it bursts and shows four rewards. The first
// two are free; the other two carry an ad tag and come with a rewarded ad. The chest is opened and
// its free rewards granted (and saved) at once, the tagged ones when the ad pays, so closing, a
// lost focus or a kill can neither lose a reward nor roll the chest again.
class UiPopupChestRewardedPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    using AudioSoundIdentify = UiRewardedItem::AudioSoundIdentify;
    static constexpr int kFreeRewards = 2;
    static constexpr float kTapShakeSeconds = 0.2f;
    static constexpr float kBurstSeconds = 1.0f;
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kCloseDelaySeconds = 1.5f;
    static constexpr float kExitDelaySeconds = 0.5f;
    static constexpr const char* kLogNotDue = "UiPopupChestRewardedPanel: no level chest is due";

    UiRewardedItem::Template uiRewardedItem_Prf = &UiRewardedItem::Build;
    engine::Ref<engine::GameObject> uiRewardedItems_Parent;
    engine::Ref<engine::GameObject> chestObj;
    engine::Ref<engine::ui::Image> chestIconImg;
    engine::SpritePtr chestIconCloseSpr, chestIconOpenSpr;
    engine::Ref<engine::GameObject> openChestBtObj;
    engine::Ref<engine::GameObject> closeBtObj;
    engine::Ref<engine::GameObject> moreItemBtObj;
    engine::Ref<engine::GameObject> closeBt_LoseItObj;
    engine::Ref<engine::GameObject> closeBt_TapToCollectObj;
    engine::AnimationCurve openChestCurve = engine::AnimationCurve::EaseInOut();
    engine::Ref<engine::GameObject> chestClosePSObj, chestOpenPSObj;
    engine::Ref<UiSparkleBurst> tapChestPS, openChestPS;
    UiRewardedItem::Tiles uiRewardedItems;
    AudioSoundIdentify openAudioSoundIdentify, openChestAudioSoundIdentify;

    UiPopupChestRewardedPanel();

    // Opens the due chest: rolls, grants the free rewards, saves, fills the tiles and closes the
    // lid again. False (nothing changed) when no chest is due.
    bool Setup();
    void OnClick_OpenChestBt();
    void OnClick_MoreItemBt();
    void OnAdsRewarded_MoreItem();
    void OpenChest();
    void OnClick_BackBt() override;

    const std::vector<RewardedInfo>& RewardedInfos() const { return rewardedInfos; }
    int OpenChestCount() const { return openChestCount; }
    bool AdsRewarded_MoreItem() const { return adsRewarded_MoreItem; }
    bool IsExiting() const { return isExiting; }

    static UiPopupChestRewardedPanel* Build(engine::GameObject* parent);

  protected:
    void Initialized() override;
    void OnOpenCompleted() override;

  private:
    engine::Transform* ChestIcon() const;
    void StopOpenEffect();
    void ShowCloseLabel();
    void Shake(float duration, float rotation, int rotationVibrato, float scale, int scaleVibrato);
    engine::Task<void> IEOpenEffect();
    engine::Task<void> IEAdsReveal();
    engine::Task<void> IEExit();
    void RunBaseBack();

    std::vector<RewardedInfo> rewardedInfos;
    int openChestCount = 5;
    bool adsRewarded_MoreItem = false;
    bool isExiting = false;
    int ieOpenEffect = -1;
};

}  // namespace GameFlows::Main::UI
