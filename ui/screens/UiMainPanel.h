#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/main/ScreenInterfaces.h"
#include "ui/features/jigsaw/UiJigsawPictureScr.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The home screen: the current picture of the collection, the play button, the shop, settings
// and remove-ads buttons, the feature buttons (pictures, unlimited rewards, daily challenge,
// themes; the last two locked behind the player's level) and free coins for a rewarded ad.
// Each refresh also hands out the welcome-back gift after a week away.
class UiMainPanel : public MyManager::GameUI::UiPanelAbstract, public IUiMainPanel {
  public:
    static constexpr const char* kUnlockToast = "Unlock at Level {0}";
    static constexpr int kFreeCoinAmount = 30;
    static constexpr int kWelcomeBackDays = 7;
    static constexpr int kWelcomeBackCoins = 2000;
    static constexpr int kWelcomeBackBoosters = 10;
    static constexpr int kWelcomeBackTheme = 17;
    static constexpr const char* kLogNoWelcomeBackTheme =
        "UiMainPanel: no background theme 17 for the welcome-back gift";

    engine::Ref<engine::ui::Text> jigsawPictureTitle_TMP;
    engine::Ref<engine::ui::Text> jigsawPicture_TMP;
    engine::Ref<engine::ui::Image> jigsawPicturePreview_Img;
    // The current picture's opened fragments over its preview.
    engine::Ref<Jigsaw::UiJigsawPictureScr> jigsawPictureScr;
    engine::Ref<engine::GameObject> dailyChallengeUnlockObj;
    engine::Ref<engine::GameObject> dailyChallengeLockObj;
    engine::Ref<engine::ui::Text> dailyChallengeLockTMP;
    engine::Ref<engine::GameObject> themeUnlockObj;
    engine::Ref<engine::GameObject> themeLockObj;
    engine::Ref<engine::ui::Text> themeLockTMP;
    engine::Ref<engine::GameObject> btnMoreCoin;
    engine::Ref<engine::GameObject> btnUnlimted;

    bool CanCallAppUpdate() const { return canCallAppUpdate; }
    bool WasCalledAppUpdate() const { return wasCalledAppUpdate; }

    void UiUpdate() override;
    void OnClick_BackBt() override;

    void OnClick_SettingBt();
    void OnClick_CointAddBt();
    void OnClick_PlayBt();
    void OnClick_RemoveAdsBt();
    void OnClick_JigsawBt();
    void OnClick_UnlimitRewardsBt();
    void OnClick_DailyChallengeBt();
    void OnClick_ThemeBt();
    void OnClick_MoreCoinBt();
    void OnAdsRewarded_MoreCoin();

    void OnUpdateString_jisawTitle_LSE(const std::string& value);
    void OnUpdateString_dailyChallengeLock_LSE(const std::string& value);
    void OnUpdateString_themeLock_LSE(const std::string& value);

    static UiMainPanel* Build(engine::GameObject* parent);

  protected:
    void OnOpenCompleted() override;
    void OnCloseCompleted() override;

  private:
    void UpdateLocal_pictureNameTMP(const std::string& key);
    void UpdateLocal_InfoTMP(const std::string& key, std::vector<std::string> args);
    static engine::Task<void> TShowToast(std::string key, std::vector<std::string> args);
    void UpdatePictureCard();
    void ShowLockTexts();
    void UpdateWelcomeBack();
    static void ShowLockForms(engine::GameObject* unlocked, engine::GameObject* locked, int iconLevel,
                              int unlockLevel);
    void StartLevel();

    bool canCallAppUpdate = false;
    bool wasCalledAppUpdate = false;
    std::string stringBuilder;
    std::string dailyChallengeLock_LS = "Level";
    std::string themeLock_LS = "Level";
};

}  // namespace GameFlows::Main::UI
