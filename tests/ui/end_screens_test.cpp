#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/chests/ChestData.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/themes/ThemeData.h"
#include "ui/ScreensFixture.h"
#include "ui/popups/UiPopupChestRewardedPanel.h"

namespace screens_test {
namespace {

using MyManager::Gameplay::LoseReason;
using MyManager::GameRemote::GameRemoteAdConfig;

// The win and lose screens reached the way the flow reaches them, with their own rules checked.
class EndScreensTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        for (int number = 1; number <= 4; ++number)
            WriteLevel(number, RowLevel(21));
        StartUp();
        Settle();
        Tap(homePanel, "PlayBt");
        Settle();
        ASSERT_EQ(Top(), playPanel);
    }
    int Coins() const { return FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value(); }
    GameRemoteAdConfig& Ads() { return *GameRemoteAdConfig::Instance(); }
    static bool Shown(const engine::Ref<engine::GameObject>& node) { return node && node->activeSelf(); }
    void Win() {
        controller->WinGame();
        Settle(3);
        ASSERT_EQ(Top(), winPanel);
    }
    void Lose(LoseReason reason) {
        controller->LoseGame(reason);
        Settle(2);
        ASSERT_EQ(Top(), losePanel);
    }
};

// --- win

TEST_F(EndScreensTest, BonusMultipliesTheBaseCoinsOnceAndThenOnlyToasts) {
    const int before = Coins();
    Win();
    const int base = GameCoreAPI::CoinPerGame;
    EXPECT_EQ(Coins(), before + base);
    const int multiplier = GameCoreAPI::GetBonus();
    EXPECT_GE(multiplier, 2);
    EXPECT_LE(multiplier, 5);
    EXPECT_EQ(winPanel->bonus_TMP->text, "x" + std::to_string(multiplier) + " rewards");
    winPanel->OnAdsRewarded_Bonus();
    EXPECT_EQ(Coins(), before + base * (multiplier + 1));
    EXPECT_EQ(winPanel->coin_TMP->text, "+" + std::to_string(base * (multiplier + 1)) + " <sprite=0>");
    EXPECT_FALSE(winPanel->IsBonusable());
    EXPECT_EQ(GameSettingData::Ads_RWWinBonusCount(), 1);
    Tap(winPanel, "BonusBt");
    Seconds(0.4);
    EXPECT_EQ(sceneUi.toast->mess_TMP->text, UiWinGamePanel::kBonusTakenToast);
    EXPECT_EQ(Coins(), before + base * (multiplier + 1));
}

TEST_F(EndScreensTest, ReturningToTheWinScreenNeverPaysTwice) {
    const int before = Coins();
    Win();
    rewardPanel->Setup("", std::vector<RewardedInfo>{});
    ui->OpenPanel(rewardPanel);
    Settle();
    rewardPanel->OnClick_BackBt();
    Settle();
    ui->OpenPanel(winPanel);
    Settle();
    EXPECT_EQ(Coins(), before + GameCoreAPI::CoinPerGame);
}

TEST_F(EndScreensTest, BonusButtonFollowsItsCap) {
    struct Case {
        int cap, count;
        bool shown;
    };
    for (const Case& c : {Case{3, 3, true}, Case{3, 4, false}, Case{0, 0, false}}) {
        Ads().RWWinBonus = c.cap;
        GameSettingData::SetAds_RWWinBonusCount(c.count);
        winPanel->Setup();
        EXPECT_EQ(Shown(winPanel->btn_bonus), c.shown) << c.cap << " / " << c.count;
    }
}

TEST_F(EndScreensTest, ThemeUnlockFollowsTheSameLevelAsTheHomeScreen) {
    ThemeData::Instance()->isUnlock = false;
    GameSettingData::SetGame_ActiveTime_Count(3);
    // level 5: the home screen shows themes locked, so no theme unlock follows a win
    GameSettingData::SetGame_PlayLevel(5);
    winPanel->Setup();
    winPanel->UiUpdate();
    EXPECT_FALSE(winPanel->CanOpenTheme());
    // level 6: both agree the themes open
    GameSettingData::SetGame_PlayLevel(6);
    winPanel->UiUpdate();
    EXPECT_TRUE(winPanel->CanOpenTheme());
    ui->OpenPanel(homePanel);
    Settle(0.2);
    EXPECT_TRUE(Shown(homePanel->themeUnlockObj));
}

TEST_F(EndScreensTest, DailyChallengeUnlockGrantsShowsThePopupAndComesOnce) {
    DailyChallengeData::Instance()->isUnlock = false;
    ThemeData::Instance()->isUnlock = true;
    GameSettingData::SetGame_PlayLevel(49);
    Win();  // the flow's ending raises the shown level to the level just won + 1
    GameSettingData::SetGame_PlayLevel(50);
    const int coins = Coins();
    const int undo = GameCoreData::Instance()->UndoAmount();
    ui->OpenPanel(winPanel);  // a refresh: the unlock is due now
    Settle(4);
    auto* unlock = ui->GetPanel<UiPopupUnlockRewardedPanel>();
    ASSERT_EQ(Top(), unlock);
    EXPECT_TRUE(DailyChallengeData::Instance()->isUnlock);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), undo + 1);
    EXPECT_EQ(unlock->titleTMP->text, UiPopupUnlockRewardedPanel::kTitleDailyChallenge);
    EXPECT_TRUE(unlock->closeBtObj->activeSelf());
    Tap(unlock, "CloseBt");
    Settle();
    EXPECT_EQ(Top(), winPanel);
    EXPECT_FALSE(winPanel->LockInteract());
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(EndScreensTest, ButtonsWaitWhileTheChestBarFills) {
    ChestData::Instance()->levelChest_Amount = 3;
    controller->WinGame();  // the flow counts the win: the chest is due
    for (int i = 0; i < 400 && Top() != winPanel; ++i)
        Frames(1);
    ASSERT_EQ(Top(), winPanel);
    EXPECT_EQ(ChestData::Instance()->levelChest_Amount, 4);
    ASSERT_TRUE(winPanel->CanOpenLevelChest());
    EXPECT_TRUE(winPanel->LockInteract());
    winPanel->OnClick_NextLevelBt();
    winPanel->OnClick_BackBt();
    Frames(2);
    EXPECT_EQ(Top(), winPanel);
    Settle(UiWinGamePanel::kChestDelaySeconds + UiWinGamePanel::kChestFillSeconds);
    EXPECT_FALSE(winPanel->LockInteract());
    EXPECT_FLOAT_EQ(winPanel->levelChestSlider->value(), 4.0f);
    EXPECT_EQ(winPanel->levelChestTMP->text, "4/4");
    Settle();
    EXPECT_EQ(Top(), ui->GetPanel<UiPopupChestRewardedPanel>()) << "the due chest opens";
}

TEST_F(EndScreensTest, UserTypeMovesToTwoAtTheFiftiethLevel) {
    main->GetGameplayData(Type::Normal)->HighestLevelIndex(50);
    GameSettingData::SetType_User(1);
    winPanel->Setup();
    EXPECT_EQ(GameSettingData::Type_User(), 2);
    main->GetGameplayData(Type::Normal)->HighestLevelIndex(51);
    GameSettingData::SetType_User(1);
    winPanel->Setup();
    EXPECT_EQ(GameSettingData::Type_User(), 1);
}

// --- lose

TEST_F(EndScreensTest, ReviveByAdShowsWhileTheCountIsBelowTheCap) {
    struct Case {
        int cap, count;
        bool shown;
    };
    for (const Case& c : {Case{3, 2, true}, Case{3, 3, false}, Case{0, 0, false}}) {
        Ads().RWRevive = c.cap;
        GameSettingData::SetAds_RWReviveCount(c.count);
        losePanel->Setup();
        EXPECT_EQ(Shown(losePanel->btnRevive), c.shown) << c.cap << " / " << c.count;
    }
}

TEST_F(EndScreensTest, ReviveByAdCountsAndPlaysOn) {
    Ads().RWRevive = 3;
    GameSettingData::SetAds_RWReviveCount(2);
    Lose(LoseReason::NoSpace);
    EXPECT_TRUE(Shown(losePanel->btnRevive));
    losePanel->OnAdsRewarded_ReviveByAds();
    EXPECT_EQ(GameSettingData::Ads_RWReviveCount(), 3);
    EXPECT_FALSE(Shown(losePanel->btnRevive));
    Settle();
    EXPECT_EQ(Top(), playPanel);
    EXPECT_TRUE(main->IsPlaying());
}

TEST_F(EndScreensTest, TimeOutShowsTheTimeOutTexts) {
    Lose(LoseReason::TimeOut);
    EXPECT_EQ(losePanel->loseReasonTMP->text, UiLoseGamePanel::kTimeOutReason);
    EXPECT_EQ(losePanel->loseSolutionTMP->text, UiLoseGamePanel::kTimeOutSolution);
}

TEST_F(EndScreensTest, FreeCoinsOnTheLoseScreenGrantFiftyAndShowThePopup) {
    Lose(LoseReason::NoSpace);
    const int coins = Coins();
    losePanel->OnAdsRewarded_MoreCoin();
    EXPECT_EQ(Coins(), coins + UiLoseGamePanel::kFreeCoins);
    Settle();
    EXPECT_EQ(Top(), rewardPanel);
    EXPECT_EQ(rewardPanel->uiRewardedItems[0]->amount_TMP->text, "x50");
    Tap(rewardPanel, "ClaimBt");
    Settle();
    EXPECT_EQ(Top(), losePanel);
}

}  // namespace
}  // namespace screens_test
