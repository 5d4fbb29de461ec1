/*
 * Checks the win and lose screens after real endings: pay, ad bonus, revive, and the unlocks and
 * chest that follow a win. The first fixture brings the scene into a running level, and its
 * helpers end that level and wait for the matching screen. A second fixture builds on it for the
 * button lock, which holds while the win screen waits to hand over to another pop-up. Its tests
 * make that hand-over succeed, fail or be impossible, and check that the buttons answer
 * afterwards. Ad successes are reported by calling the handlers directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/chests/ChestData.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/themes/ThemeData.h"
#include "ui/ScreensFixture.h"
#include "ui/popups/UiPopupChestRewardedPanel.h"
#include "ui/screens/UiUnlockLevels.h"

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
    // Looks at the node's own switch only, not at its parents, so a button can be checked while
    // its screen is closed. A null reference counts as hidden.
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
    // The multiplier is compared as a range and then read back, because it is drawn and not fixed.
    const int multiplier = GameCoreAPI::GetBonus();
    EXPECT_GE(multiplier, 2);
    EXPECT_LE(multiplier, 5);
    EXPECT_EQ(winPanel->bonus_TMP->text, "x" + std::to_string(multiplier) + " rewards");
    winPanel->OnAdsRewarded_Bonus();
    // The bonus is added to the base pay already given. With a multiplier of 3 the player ends
    // with 1 + 3 = 4 times the base, and the label shows that total.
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
    // An empty reward list, so this panel pays nothing itself and only serves to leave the win
    // screen and come back.
    rewardPanel->Setup("", std::vector<RewardedInfo>{});
    ui->OpenPanel(rewardPanel);
    Settle();
    rewardPanel->OnClick_BackBt();
    Settle();
    // Opened a further time without a new win: the pay belongs to the win, not to each showing of
    // the screen.
    ui->OpenPanel(winPanel);
    Settle();
    EXPECT_EQ(Coins(), before + GameCoreAPI::CoinPerGame);
}

// The cap is inclusive here: with a cap of 3 the button still shows at a count of 3 and goes at 4.
// A cap of 0 turns it off, which the count alone would not do, as 0 is not above 0.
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
    // The unlock is worked out in UiUpdate from the level at that moment, which is why the second
    // half needs only that call after the level changes.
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
    // Themes are marked as unlocked already, so the daily challenge is the only unlock that can
    // fall due.
    ThemeData::Instance()->isUnlock = true;
    GameSettingData::SetGame_PlayLevel(49);
    Win();  // the flow's ending raises the shown level to the level just won + 1
    // Has to follow the win, because the ending writes the shown level itself. The amounts are
    // read after it as well, so the win's own coins stay out of the comparison.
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
    // Closing the pop-up pays nothing further, and the return to the win screen does not bring the
    // unlock a second time.
    EXPECT_EQ(Coins(), coins + 100);
}

// Adds the chest pop-up to the win screen tests, along with a way to take it out of the scene.
// Each test here puts the lock in one situation and then checks that the player can leave.
class WinScreenLockTest : public EndScreensTest {
  protected:
    void SetUp() override {
        EndScreensTest::SetUp();
        chest = ui->GetPanel<UiPopupChestRewardedPanel>();
        ASSERT_NE(chest, nullptr);
    }
    // As before the chest's own issue: no chest pop-up in the scene.
    void RemoveChestPanel() {
        // Destroyed at once rather than at the end of a frame, so the lookup below already fails
        // to find it. The pointer is cleared because its object is gone.
        world->DestroyImmediate(&chest->gameObject());
        chest = nullptr;
        ASSERT_EQ(ui->GetPanel<UiPopupChestRewardedPanel>(), nullptr);
    }
    // Wins with a full chest bar and stops as soon as the win screen is on top.
    void WinWithFullChest() {
        ChestData::Instance()->levelChest_Amount = 3;
        controller->WinGame();  // the flow counts the win: the chest is full
        // Stops on the first frame of the win screen, while the bar is still waiting or filling,
        // so the tests can step in before the hand-over.
        for (int i = 0; i < 400 && Top() != winPanel; ++i)
            Frames(1);
        ASSERT_EQ(Top(), winPanel);
        EXPECT_EQ(ChestData::Instance()->levelChest_Amount, 4);
    }
    // Leaves by a real tap, which proves more than the lock flag: the button has to answer and the
    // panel has to change.
    void ExpectBackGoesHome() {
        Tap(winPanel, "BackBt");
        Settle();
        EXPECT_EQ(Top(), homePanel);
    }
    // The time from the start of the bar's wait until it is full; the tests add a margin for the
    // switch that follows.
    static constexpr double kBar = UiWinGamePanel::kChestDelaySeconds + UiWinGamePanel::kChestFillSeconds;
    UiPopupChestRewardedPanel* chest = nullptr;
};

TEST_F(WinScreenLockTest, WithoutAChestPopupAFullChestNeverHoldsTheButtons) {
    // Capturing begins before the pop-up is removed, so an attempt to open the missing panel at
    // any later point is caught, including during the wait at home.
    engine::LogCapture log;
    RemoveChestPanel();
    WinWithFullChest();
    EXPECT_FALSE(winPanel->CanOpenLevelChest());
    EXPECT_FALSE(winPanel->LockInteract());
    ExpectBackGoesHome();
    Settle(3);
    EXPECT_FALSE(log.Contains(UiManager::kNullSwitch));
}

TEST_F(WinScreenLockTest, WithAChestPopupTheButtonsWaitForTheBarThenTheChestOpens) {
    WinWithFullChest();
    ASSERT_TRUE(winPanel->CanOpenLevelChest());
    EXPECT_TRUE(winPanel->LockInteract());
    // Both taps fall inside the lock and must do nothing; the chest still opens at its time.
    Tap(winPanel, "BackBt");
    Tap(winPanel, "NextLevelBt");
    Frames(2);
    EXPECT_EQ(Top(), winPanel);
    Settle(kBar + 0.3);
    ASSERT_EQ(Top(), chest);
    EXPECT_EQ(ChestData::Instance()->levelChest_Amount, 0) << "the chest was opened";
}

// However the chest's hand-over fails, the screen answers at once.
TEST_F(WinScreenLockTest, ARefusedOrStoppedChestHandOverFreesTheButtons) {
    for (const char* how : {"refused", "tween killed"}) {
        SCOPED_TRACE(how);
        WinWithFullChest();
        ASSERT_TRUE(winPanel->LockInteract());
        if (std::string(how) == "refused") {
            // The lock stays on past the moment the bar is full, so the one attempt to open the
            // chest is refused. The buttons must be free without a second attempt.
            ui->SetLock(true);
            Settle(kBar + 0.3);
            ui->SetLock(false);
        } else {
            world->tweens().Kill(winPanel->levelChestSlider.Get());
        }
        EXPECT_FALSE(winPanel->LockInteract());
        EXPECT_EQ(Top(), winPanel);
        ExpectBackGoesHome();
        // Starts a level again so that the next round can win it. The chest count left from this
        // round does not matter, as WinWithFullChest sets it back to 3.
        Tap(homePanel, "PlayBt");
        Settle();
        ASSERT_EQ(Top(), playPanel);
    }
}

// The freeze players met: a full chest bar with no chest pop-up and the themes due on the same win.
TEST_F(WinScreenLockTest, AFullChestWithoutItsPopupLetsTheThemeUnlockFollowAtOnce) {
    ThemeData::Instance()->isUnlock = false;
    engine::PlayerPrefs::SetInt(UiUnlockLevels::kThemeUnlockLevel, 2);  // due after winning level 1
    RemoveChestPanel();
    WinWithFullChest();
    Settle(1);
    auto* unlock = ui->GetPanel<UiPopupUnlockRewardedPanel>();
    ASSERT_EQ(Top(), unlock) << "no wait for a chest that cannot come";
    // Gives the pop-up time to finish its showing and offer its close button.
    Settle(3);
    EXPECT_TRUE(ThemeData::Instance()->isUnlock);
    Tap(unlock, "CloseBt");
    Settle();
    ASSERT_EQ(Top(), winPanel);
    EXPECT_FALSE(winPanel->LockInteract());
    // Waits for the length of a bar once more, so a leftover hand-over would have come up before
    // Next is tapped.
    Settle(kBar);
    Tap(winPanel, "NextLevelBt");
    Settle(2);
    EXPECT_EQ(Top(), playPanel);
}

TEST_F(WinScreenLockTest, ARefusedUnlockSwitchGrantsNothingAndHoldsNothing) {
    ThemeData::Instance()->isUnlock = false;
    engine::PlayerPrefs::SetInt(UiUnlockLevels::kThemeUnlockLevel, 2);  // due after winning level 1
    // Read before the win, so at the end exactly one level's pay may have been added; anything
    // granted by the refused unlock would show.
    const int coins = Coins();
    controller->WinGame();
    for (int i = 0; i < 400 && Top() != winPanel; ++i)
        Frames(1);
    ASSERT_EQ(Top(), winPanel);
    ASSERT_TRUE(winPanel->CanOpenTheme());
    ui->SetLock(true);  // the open completes while the manager refuses every switch
    Settle(1);
    ui->SetLock(false);
    EXPECT_FALSE(winPanel->LockInteract());
    EXPECT_FALSE(ThemeData::Instance()->isUnlock) << "it comes again at a later win";
    EXPECT_EQ(Coins(), coins + GameCoreAPI::CoinPerGame);
    ExpectBackGoesHome();
}

// Exactly 50 moves the type to 2, while 51 leaves it at 1. The type is set back to 1 in between,
// or the second check would read the result of the first.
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
    // This cap is exclusive, unlike the win bonus: with a cap of 3 the button shows at a count of
    // 2 and is gone at 3. A cap of 0 hides it from the start.
    for (const Case& c : {Case{3, 2, true}, Case{3, 3, false}, Case{0, 0, false}}) {
        Ads().RWRevive = c.cap;
        GameSettingData::SetAds_RWReviveCount(c.count);
        losePanel->Setup();
        EXPECT_EQ(Shown(losePanel->btnRevive), c.shown) << c.cap << " / " << c.count;
    }
}

TEST_F(EndScreensTest, ReviveByAdCountsAndPlaysOn) {
    Ads().RWRevive = 3;
    // One below the cap, so the single revive here uses up the last one and the button must go at
    // once.
    GameSettingData::SetAds_RWReviveCount(2);
    Lose(LoseReason::NoSpace);
    EXPECT_TRUE(Shown(losePanel->btnRevive));
    losePanel->OnAdsRewarded_ReviveByAds();
    EXPECT_EQ(GameSettingData::Ads_RWReviveCount(), 3);
    EXPECT_FALSE(Shown(losePanel->btnRevive));
    Settle();
    EXPECT_EQ(Top(), playPanel);
    // The revive carries on with the lost level, so the game has to be in play again and not
    // merely show the play screen.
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
    // The coins are in the stock as soon as the ad succeeds, before the pop-up is on top; the
    // pop-up then shows the amount paid, and claiming leads back to the lose screen.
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
