#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "audio/lightweight/AudioSoundIdentify.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/security/safevalue/SafeInt.h"
#include "gamecore/inventory/ItemType.h"
#include "gameplay/controller/IUiPlayPanel.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The in-level screen: the level number (or the date of a daily challenge), the three boosters
// with their stock, the countdown of timed levels, the extra slot for a rewarded ad and the pet
// offer, a free item for a rewarded ad that pops up during play.
class UiPlayPanel : public MyManager::GameUI::UiPanelAbstract, public Gameplays::Zorvik::IUiPlayPanel {
  public:
    using AudioSoundIdentify = MyManager::GameElements::AudioSystem::LightweightSystem::AudioSoundIdentify;
    using SafeInt = MyManager::Security::SafeValue::SafeInt;

    static const int animHash_PetDeactive;
    static constexpr float kPetShowSeconds = 7.5f;
    static constexpr float kPetHideSeconds = 0.5f;
    static constexpr float kLowTimeShare = 0.2f;
    static constexpr float kFlickSeconds = 0.2f;
    static constexpr float kBarTweenSeconds = 0.25f;

    engine::Ref<engine::ui::Text> level_TMP;
    engine::Ref<engine::GameObject> petObj;
    engine::Ref<engine::GameObject> petItemGoldObj, petItemUndoObj, petItemHintObj, petItemShufferObj;
    engine::Ref<engine::ui::Text> petItemAmount_TMP;
    engine::Ref<engine::ui::Text> undoAmount_TMP;
    engine::Ref<engine::GameObject> undoUnlockObj, undoLockObj;
    engine::Ref<engine::ui::Text> hintAmount_TMP;
    engine::Ref<engine::GameObject> hintUnlockObj, hintLockObj;
    engine::Ref<engine::ui::Text> shuffleAmount_TMP;
    engine::Ref<engine::GameObject> shuffleUnlockObj, shuffleLockObj;
    AudioSoundIdentify audioSoundIdentify;
    engine::Ref<engine::GameObject> timeObj;
    engine::Ref<engine::ui::Text> timeLevel_TMP;
    engine::Ref<engine::ui::Slider> timeSlider;
    engine::Ref<engine::ui::Image> timeImg;
    // The low-time colours, keyed 0 to 1.
    std::vector<std::pair<float, engine::Color>> timeFlickGradient;
    // A clear button laid over the board's add-slot button, which is drawn in the world.
    engine::Ref<engine::ui::Button> addSlotHit;

    const std::string& Level_LS() const { return level_LS; }
    bool IsPetActive() const { return isPetActive; }
    ItemType PetItemType() const { return petItemType; }
    int PetAmount() const { return petAmount; }
    bool TimeFlicking() const { return timeFlicking; }
    float FlickSpeed() const { return flickSpeed; }

    void Initialized() override;
    void UiUpdate() override;
    // The back key pauses the level: leaving it running behind another screen is never right.
    void OnClick_BackBt() override;
    void LateUpdate() override;
    void Update() override;

    // --- what the level asks
    bool ActivePet() override;
    void ActiveTime(bool active) override;
    void SetMaxTime(float maxTime) override;
    void SetTime(float time) override;
    float BoardTopInset() const override;

    // --- buttons
    void OnClick_PauseBt();
    void OnClick_RemoveAdsBt();
    void OnClick_ShopBt();
    void OnClick_UndoBt();
    void OnClick_HintBt();
    void OnClick_ShuffleBt();
    void OnClick_AddSlotBt();
    void OnClick_PetBt();
    void OnAdsRewarded_AddSlotBt();
    void OnAdsRewarded_PetItem();
    void OnUpdateString_level_LSE(const std::string& value);

    void SetPetItem(ItemType itemType);
    engine::Color FlickColor(float t) const;

    static UiPlayPanel* Build(engine::GameObject* parent);

  private:
    bool InPlay() const;
    void UseBooster(ItemType itemType);
    void OpenPausedOffer(MyManager::GameUI::UiPanelAbstract* offer);
    void ShowBadge(int stock, engine::ui::Text* amount, engine::GameObject* normal,
                   engine::GameObject* empty);
    void StopTimeTweens();
    void SyncAddSlotHit();
    void KeepBoostersAboveBanner();
    engine::Task<void> IESetPet();

    std::string level_LS = "Level";
    engine::Ref<engine::Animator> petAnim;
    ItemType petItemType = ItemType::Coin;
    SafeInt petAmount;
    bool isPetActive = false;
    std::string stringBuilder;
    int ieSetPet = -1;
    bool timeFlicking = false;
    engine::TweenHandle timeSequence;
    float flickPhase = 0;
    float flickSpeed = 1;
    std::vector<engine::Ref<engine::GameObject>> boosterButtons;
    float boosterRowY = kBoosterRowY;

  public:
    // Height of the booster row's centre over the bottom edge, and how much room a bottom banner
    // leaves it: the button's half height, its caption under it, a small gap.
    static constexpr float kBoosterRowY = 150;
    static constexpr float kBoosterClearance = 106;
    // The row's centre for a bottom banner of this height (reference units): the row rises only
    // as far as the banner needs, so it stays clear of the tray above.
    static float BoosterRowYFor(float bannerHeight) {
        return bannerHeight > 0 ? std::max(kBoosterRowY, bannerHeight + kBoosterClearance) : kBoosterRowY;
    }
    // How much of the reference height the bottom banner covers now (0 when none is shown).
    static float BannerCoverHeight();
};

}  // namespace GameFlows::Main::UI
