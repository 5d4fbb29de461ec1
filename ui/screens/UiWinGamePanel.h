#pragma once

#include <string>

#include "audio/lightweight/AudioSoundIdentify.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/main/ScreenInterfaces.h"
#include "ui/features/jigsaw/UiJigsawPictureScr.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

class UiPopupChestRewardedPanel;
class UiPopupUnlockRewardedPanel;

// After a won level: pays the coins and stars, offers a bonus multiplier for a rewarded ad,
// fills the level-chest bar and hands over, one after another, to the chest, the daily-challenge
// unlock and the theme unlock when they are due. Next Level starts the following level.
class UiWinGamePanel : public MyManager::GameUI::UiPanelAbstract, public IUiWinGamePanel {
  public:
    using AudioSoundIdentify = MyManager::GameElements::AudioSystem::LightweightSystem::AudioSoundIdentify;
    static constexpr const char* kBonusTakenToast = "You have rewarded bonus!";
    static constexpr float kChestDelaySeconds = 1.25f;
    static constexpr float kChestFillSeconds = 0.75f;
    static constexpr float kChestTopUpSeconds = 0.25f;

    engine::Ref<engine::GameObject> jigsawObj;
    engine::Ref<engine::GameObject> victoryBannerObj;
    engine::Ref<engine::GameObject> cupObj;
    engine::Ref<Jigsaw::UiJigsawPictureScr> uiJigsawPictureScrEndGame;
    engine::Ref<engine::ui::Text> coin_TMP;
    engine::Ref<engine::ui::Text> bonus_TMP;
    engine::Ref<engine::GameObject> btn_bonus;
    AudioSoundIdentify bonusAudioSoundIdentify;
    engine::Ref<engine::ui::Text> levelChestTMP;
    engine::Ref<engine::ui::Slider> levelChestSlider;
    engine::Ref<engine::GameObject> levelChestIconTrans;
    // Shown in the daily challenge only: the way back to its calendar.
    engine::Ref<engine::GameObject> btn_dailyChallenge;

    bool LockInteract() const { return canOpenLevelChest || canOpenDailyChallenge || canOpenTheme; }
    bool IsSetup() const { return isSetup; }
    bool IsBonusable() const { return isBonusable; }
    bool CanOpenLevelChest() const { return canOpenLevelChest; }
    bool CanOpenDailyChallenge() const { return canOpenDailyChallenge; }
    bool CanOpenTheme() const { return canOpenTheme; }
    const std::string& Bonus_LS() const { return bonus_LS; }

    void Setup() override;
    void UiUpdate() override;
    void Close(bool isSwitch) override;
    void OnClick_BackBt() override;

    void OnClick_NextLevelBt();
    void OnClick_BonusBt();
    void OnClick_DailyChallangeBt();
    void OnAdsRewarded_Bonus();
    void OnDoValueCompleted_levelChestSlider();
    void OnUpdateString_bonus_LS(const std::string& value);

    static UiWinGamePanel* Build(engine::GameObject* parent);

  protected:
    void OnOpenCompleted() override;

  private:
    int BaseCoins() const;
    void ChestStep(bool firstRefresh);
    // The daily-challenge unlock, else the theme unlock, when due; the theme waits when the daily
    // challenge's pop-up opens (it comes at the return to this screen).
    void OpenDueUnlock();
    void ReleaseLock();
    bool CanSwitchAway() const;
    UiPopupUnlockRewardedPanel* UnlockPanel() const;
    UiPopupChestRewardedPanel* ChestPanel() const;
    void ShowCoins(int amount);

    bool isSetup = false;
    bool isBonusable = true;
    bool canOpenLevelChest = false;
    bool canOpenDailyChallenge = false;
    bool canOpenTheme = false;
    int baseCoins = 0;
    std::string bonus_LS = "rewards";
    std::string stringBuilder;
};

}  // namespace GameFlows::Main::UI
