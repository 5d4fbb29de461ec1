/*
 * Plays whole rounds through the screens, from home to play to win, lose or pause and back, and
 * checks the top screen, the game state and the coins at each stop. StartAtHome() must run first
 * and PlayFromHome() next, since WinByTaps() and LoseByTaps() need a running level whose tiles
 * they can arrange. The helpers contain their own assertions, so calling one is also a check. A
 * pause for settling follows a tap that changes screens, because panels open and close over time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/finance/FinanceManager.h"
#include "ui/ScreensFixture.h"
#include "ui/popups/UiPopupPurchaseRemoveAdsPanel.h"
#include "ui/popups/UiPopupQuitGamePanel.h"
#include "ui/popups/UiPopupShopMiniPanel.h"
#include "ui/screens/UiShopPanel.h"

namespace screens_test {
namespace {

using MyManager::GameRemote::GameRemoteAdConfig;

// The road of a level through the real screens, every step a tap on a button or a tile.
class ScreensFlowTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Each level has 21 tiles, which is seven sets of three, so both tile arrangements below
        // can use types 0 to 6 three times each.
        for (int number = 1; number <= 4; ++number)
            WriteLevel(number, RowLevel(21));
    }
    // Reads the live balance, so tests that compare amounts keep an earlier result in a local
    // variable.
    int Coins() const { return FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value(); }
    GameRemoteAdConfig& Ads() { return *GameRemoteAdConfig::Instance(); }
    MyManager::Gameplay::GameplayDataAbstract& Progress() { return *main->GetGameplayData(Type::Normal); }

    void StartAtHome() {
        StartUp();
        Settle();
        ASSERT_EQ(Top(), homePanel);
    }
    void PlayFromHome() {
        Tap(homePanel, "PlayBt");
        Settle();
        ASSERT_EQ(Top(), playPanel);
        ASSERT_TRUE(main->IsPlaying());
    }
    // Three equal tiles: the level is won.
    void WinByTaps() {
        // i / 3 gives 0,0,0,1,1,1 up to 6,6,6. Tapping in index order completes a set with each
        // third tap, so the tray never fills, and the 21st tap empties the board.
        std::vector<int> types;
        for (int i = 0; i < 21; ++i)
            types.push_back(i / 3);
        ArrangeTypes(types);
        for (size_t i = 0; i < 21; ++i)
            TapTile(i);
        // Leaves time for the last match to finish and the win screen to open; callers assert the
        // top screen straight away.
        Seconds(3);
    }
    // Seven different tiles fill the tray.
    void LoseByTaps() {
        // i % 7 gives 0,1,2,3,4,5,6 and then starts over. The first seven taps therefore pick
        // seven different types and no set can form, although the board as a whole still has three
        // of each.
        std::vector<int> types;
        for (int i = 0; i < 21; ++i)
            types.push_back(i % 7);
        ArrangeTypes(types);
        for (size_t i = 0; i < 7; ++i)
            TapTile(i);
        Seconds(2);
    }
};

TEST_F(ScreensFlowTest, HomePlayWinAndBackHome) {
    StartAtHome();
    PlayFromHome();
    EXPECT_EQ(playPanel->level_TMP->text, "Level 1");
    const int before = Coins();
    WinByTaps();
    ASSERT_EQ(Top(), winPanel);
    EXPECT_TRUE(main->IsEnded());
    // the level's coins are paid once, by the first refresh of the win screen
    EXPECT_EQ(Coins(), before + GameCoreAPI::CoinPerGame);
    EXPECT_EQ(winPanel->coin_TMP->text, "+10 <sprite=0>");
    Tap(winPanel, "BackBt");
    Settle();
    EXPECT_EQ(Top(), homePanel);
    EXPECT_EQ(main->GameplayType(), Type::None);
    // Asked again after the way home, so a second payment on leaving the win screen would show up
    // here.
    EXPECT_EQ(Coins(), before + GameCoreAPI::CoinPerGame);
}

TEST_F(ScreensFlowTest, WinThenNextLevelPlaysTheFollowingLevel) {
    StartAtHome();
    PlayFromHome();
    WinByTaps();
    ASSERT_EQ(Top(), winPanel);
    Tap(winPanel, "NextLevelBt");
    Settle();
    EXPECT_EQ(Top(), playPanel);
    EXPECT_TRUE(main->IsPlaying());
    // The index counts from 0 while the label counts from 1, so index 1 belongs to "Level 2".
    EXPECT_EQ(main->LevelIndex(), 1);
    EXPECT_EQ(playPanel->level_TMP->text, "Level 2");
}

TEST_F(ScreensFlowTest, HomePlayLoseAndBackHome) {
    StartAtHome();
    PlayFromHome();
    LoseByTaps();
    ASSERT_EQ(Top(), losePanel);
    EXPECT_EQ(losePanel->loseReasonTMP->text, UiLoseGamePanel::kNoSpaceReason);
    Tap(losePanel, "BackBt");
    Settle();
    EXPECT_EQ(Top(), homePanel);
    EXPECT_EQ(main->GameplayType(), Type::None);
}

TEST_F(ScreensFlowTest, LoseThenReplayPlaysTheSameLevelAgain) {
    StartAtHome();
    PlayFromHome();
    LoseByTaps();
    ASSERT_EQ(Top(), losePanel);
    Tap(losePanel, "ReplayBt");
    Settle();
    EXPECT_EQ(Top(), playPanel);
    EXPECT_TRUE(main->IsPlaying());
    // Still index 0: a loss does not move on to the next level, and the seven tiles picked before
    // are gone from the tray.
    EXPECT_EQ(main->LevelIndex(), 0);
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
}

TEST_F(ScreensFlowTest, PauseThenResumeRetryAndHome) {
    StartAtHome();
    PlayFromHome();
    Tap(playPanel, "PauseBt");
    Settle();
    ASSERT_EQ(Top(), pausePanel);
    EXPECT_TRUE(main->IsPausing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    Tap(pausePanel, "ResumeBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    EXPECT_FALSE(main->IsPausing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Picks one tile so that the tray is not empty. Without it, the later check that a retry
    // clears the tray would prove nothing.
    TapTile(0);
    Frames(4);
    ASSERT_EQ(level->tileScrs_Pickedups.size(), 1u);

    // The count is read before the first exit. Retry raises it by one and going home by one more,
    // hence losses + 1 and then losses + 2.
    const int losses = Progress().loseTimeCount;
    Tap(playPanel, "PauseBt");
    Settle();
    Tap(pausePanel, "RetryBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_FALSE(main->IsPausing());
    EXPECT_TRUE(level->tileScrs_Pickedups.empty()) << "a retry starts the level afresh";
    EXPECT_EQ(Progress().loseTimeCount, losses + 1) << "leaving a level counts as a loss";

    Tap(playPanel, "PauseBt");
    Settle();
    Tap(pausePanel, "HomeBt");
    Settle();
    EXPECT_EQ(Top(), homePanel);
    EXPECT_EQ(main->GameplayType(), Type::None);
    EXPECT_EQ(Progress().loseTimeCount, losses + 2);
    // Home was reached from a paused level, so the time scale must have been put back to 1 on the
    // way out.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ScreensFlowTest, BackKeyOnThePlayScreenPausesAndOnThePauseScreenResumes) {
    StartAtHome();
    PlayFromHome();
    engine::InputSimulator::PressBack(*world);
    Settle();
    EXPECT_EQ(Top(), pausePanel);
    EXPECT_TRUE(main->IsPausing());
    EXPECT_NE(Top(), homePanel) << "the level never runs on behind the home screen";
    engine::InputSimulator::PressBack(*world);
    Settle();
    EXPECT_EQ(Top(), playPanel);
    EXPECT_FALSE(main->IsPausing());
}

// The first back press opens the quit pop-up and the second closes it again. Neither may ask the
// world to quit.
TEST_F(ScreensFlowTest, BackKeyOnTheHomeScreenAsksForTheQuitPopupAndBackAgainStaysHome) {
    StartAtHome();
    engine::InputSimulator::PressBack(*world);
    Settle();
    EXPECT_EQ(Top(), ui->GetPanel<UiPopupQuitGamePanel>());
    engine::InputSimulator::PressBack(*world);
    Settle();
    EXPECT_EQ(Top(), homePanel);
    EXPECT_FALSE(world->quitRequested());
}

// Every way out with the interstitial flags off runs at once instead of waiting for an ad that
// is never asked for.
TEST_F(ScreensFlowTest, WinLoseAndPauseLeaveWithTheInterstitialFlagsOff) {
    StartAtHome();
    // Each flag covers two buttons: next level and back after a win, replay and back after a loss,
    // retry and home from pause. The messages on the assertions name the exit that got stuck.
    Ads().interWin = false;
    Ads().interLose = false;
    Ads().interPause = false;

    PlayFromHome();
    WinByTaps();
    ASSERT_EQ(Top(), winPanel);
    Tap(winPanel, "NextLevelBt");
    Settle();
    ASSERT_EQ(Top(), playPanel) << "next level";
    WinByTaps();
    ASSERT_EQ(Top(), winPanel);
    Tap(winPanel, "BackBt");
    Settle();
    ASSERT_EQ(Top(), homePanel) << "win back";

    PlayFromHome();
    LoseByTaps();
    ASSERT_EQ(Top(), losePanel);
    Tap(losePanel, "ReplayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel) << "lose replay";
    LoseByTaps();
    ASSERT_EQ(Top(), losePanel);
    Tap(losePanel, "BackBt");
    Settle();
    ASSERT_EQ(Top(), homePanel) << "lose back";

    PlayFromHome();
    Tap(playPanel, "PauseBt");
    Settle();
    Tap(pausePanel, "RetryBt");
    Settle();
    ASSERT_EQ(Top(), playPanel) << "pause retry";
    Tap(playPanel, "PauseBt");
    Settle();
    Tap(pausePanel, "HomeBt");
    Settle();
    ASSERT_EQ(Top(), homePanel) << "pause home";
}

TEST_F(ScreensFlowTest, ReviveForCoinsIsPaidOnceEvenWhenTappedTwice) {
    StartAtHome();
    // The revive costs 50, so 60 coins pay for exactly one and leave 10. A second charge would
    // make the balance differ from 10.
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 60 - Coins());
    PlayFromHome();
    LoseByTaps();
    ASSERT_EQ(Top(), losePanel);
    ASSERT_EQ(Coins(), 60);
    // the second tap lands while the lose screen is still closing
    Tap(losePanel, "ReviveByCoinBt");
    engine::GameObject* button = FindIn(losePanel->gameObject(), "ReviveByCoinBt");
    // The button may already be inactive after the first tap, so it is tapped again only if it is
    // still active. The expected result is the same either way.
    if (button->activeInHierarchy()) Tap(losePanel, "ReviveByCoinBt");
    Settle();
    EXPECT_EQ(Top(), playPanel);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_EQ(Coins(), 10);
    EXPECT_TRUE(level->tileScrs_Pickedups.empty()) << "the revive puts the tray back on the board";
}

TEST_F(ScreensFlowTest, ReviveForCoinsWithTooFewCoinsTakesNothing) {
    StartAtHome();
    // 49 is one coin short of the price of 50, the closest balance that must be refused.
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 49 - Coins());
    PlayFromHome();
    LoseByTaps();
    ASSERT_EQ(Top(), losePanel);
    engine::LogCapture log;
    Tap(losePanel, "ReviveByCoinBt");
    Settle();
    EXPECT_EQ(Coins(), 49);
    // the mini shop opens over the lose screen
    EXPECT_EQ(Top(), ui->GetPanel<UiPopupShopMiniPanel>());
}

TEST_F(ScreensFlowTest, InterstitialBeforeALevelStillStartsItWhenNoAdShows) {
    StartAtHome();
    // Set before the play button is tapped, because the flag concerns the start of a level.
    // PlayFromHome() already asserts that the play screen opens and the level runs.
    Ads().interBeginLevel = true;
    PlayFromHome();
    EXPECT_TRUE(main->IsPlaying());
}

TEST_F(ScreensFlowTest, ButtonsOfLaterFeaturesAreRefusedCleanlyAndLeaveTheHomeScreenUsable) {
    StartAtHome();
    for (const char* button : {"MoreCoinBt"}) {
        Tap(homePanel, button);
        Settle(0.5);
        EXPECT_EQ(Top(), homePanel) << button;
        // The UI must not stay locked after the refused tap; starting a level after the loop
        // confirms that the home screen still responds.
        EXPECT_TRUE(ui->IsFree()) << button;
    }
    PlayFromHome();
}

TEST_F(ScreensFlowTest, TheCoinCounterLeadsToTheShopAndBackAndRemoveAdsOpensItsOffer) {
    StartAtHome();
    Tap(homePanel, "PlusBt");
    Settle(0.5);
    auto* shop = ui->GetPanel<UiShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Top(), shop);
    // Leaves the shop through its handler rather than a tap; the home screen must then be on top
    // again before the next button is tried.
    shop->OnClick_BackBt();
    Settle(0.5);
    EXPECT_EQ(Top(), homePanel);
    Tap(homePanel, "RemoveAdsBt");
    Settle(0.5);
    EXPECT_EQ(Top(), ui->GetPanel<UiPopupPurchaseRemoveAdsPanel>());
}

}  // namespace
}  // namespace screens_test
