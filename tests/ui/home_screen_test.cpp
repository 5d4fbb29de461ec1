/*
 * Drives the started home screen and checks what it shows and grants for a given stored state.
 * Tests mostly write progress, launch counts, ad caps or the last-open time into the stores, call
 * Refresh so the panel reads them again, and then look at node visibility, labels, balances or the
 * panel on top. Rewards are compared with a balance read at the start of the test, so the checks
 * do not depend on the player's starting coins. Where the ad or the pointer path is not the
 * subject, the panel's handler is called directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/networking/CheckRealTime.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/time/DateTime.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/themes/ThemeData.h"
#include "ui/ScreensFixture.h"
#include "ui/screens/UiUnlockLevels.h"

namespace screens_test {
namespace {

using MyManager::GameRemote::GameRemoteAdConfig;

class HomeScreenTest : public ScreensTest {
  protected:
    // The base fixture goes first because it supplies the panels used here. A failed assertion in
    // SetUp makes gtest skip the test body, so the tests can take the home panel being on top for
    // granted.
    void SetUp() override {
        ScreensTest::SetUp();
        StartUp();
        Settle();
        ASSERT_EQ(Top(), homePanel);
    }
    // The home screen refreshes at every open; opening it again while shown refreshes it.
    void Refresh() {
        ui->OpenPanel(homePanel);
        Settle(0.2);
    }
    // An empty reference counts as hidden, so only an expectation of true also proves that the
    // node exists.
    static bool Shown(const engine::Ref<engine::GameObject>& node) { return node && node->activeSelf(); }
    int Coins() const { return FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value(); }
};

TEST_F(HomeScreenTest, FeatureButtonsFollowThePlayersLevelAndLaunches) {
    struct Case {
        int level, launches;
        bool dailyUnlocked, dailyLocked, themeUnlocked, themeLocked;
    };
    // The third row separates the two conditions: at level 6 the locked daily challenge shows even
    // on launch 1, while at level 5 the locked forms need launch 2. No row shows both forms of one
    // feature.
    const Case cases[] = {
        {5, 1, false, false, false, false},  // first launch below the icon levels: nothing shows
        {5, 2, false, true, false, true},    // from the second launch the locked forms show
        {6, 1, false, true, true, false},    // level 6: themes open, the daily challenge still locked
        {50, 3, true, false, true, false},
    };
    for (const Case& c : cases) {
        GameSettingData::SetGame_PlayLevel(c.level);
        GameSettingData::SetGame_ActiveTime_Count(c.launches);
        Refresh();
        // The rows share the same expectation lines, so the label tells which one failed.
        const std::string at = "level " + std::to_string(c.level) + ", launch " + std::to_string(c.launches);
        EXPECT_EQ(Shown(homePanel->dailyChallengeUnlockObj), c.dailyUnlocked) << at;
        EXPECT_EQ(Shown(homePanel->dailyChallengeLockObj), c.dailyLocked) << at;
        EXPECT_EQ(Shown(homePanel->themeUnlockObj), c.themeUnlocked) << at;
        EXPECT_EQ(Shown(homePanel->themeLockObj), c.themeLocked) << at;
    }
}

TEST_F(HomeScreenTest, UnlockLevelsComeFromThePreferenceStoreWithOneDefault) {
    EXPECT_EQ(UiUnlockLevels::ThemeUnlockLevel(), 6);
    EXPECT_EQ(UiUnlockLevels::DailyChallengeUnlockLevel(), 50);
    // The stored value replaces the default of 6. Level 8 would pass the default but is below 9,
    // so the theme stays locked, while the daily challenge, not written here, keeps its 50.
    engine::PlayerPrefs::SetInt(UiUnlockLevels::kThemeUnlockLevel, 9);
    GameSettingData::SetGame_PlayLevel(8);
    GameSettingData::SetGame_ActiveTime_Count(2);
    Refresh();
    EXPECT_TRUE(Shown(homePanel->themeLockObj));
    EXPECT_EQ(homePanel->themeLockTMP->text, "Level 9");
    EXPECT_EQ(homePanel->dailyChallengeLockTMP->text, "Level 50");
}

TEST_F(HomeScreenTest, LockedDailyChallengeShowsTheUnlockToast) {
    GameSettingData::SetGame_PlayLevel(6);
    GameSettingData::SetGame_ActiveTime_Count(2);
    Refresh();
    // The capture is created after the refresh, so the null-switch check concerns the tap and not
    // start-up.
    engine::LogCapture log;
    Tap(homePanel, "DailyChallengeLockBt");
    Seconds(0.4);
    EXPECT_TRUE(sceneUi.toast->IsShowing());
    EXPECT_EQ(sceneUi.toast->mess_TMP->text, "Unlock at Level 50");
    EXPECT_EQ(Top(), homePanel);
    EXPECT_FALSE(log.Contains(UiManager::kNullSwitch)) << "a locked feature is not asked for";
}

TEST_F(HomeScreenTest, FreeCoinButtonFollowsItsCap) {
    GameRemoteAdConfig& ads = *GameRemoteAdConfig::Instance();
    struct Case {
        int cap, count;
        bool shown;
    };
    // The cap is inclusive: a count of 10 against a cap of 10 still shows the button and 11 hides
    // it. A cap of 0 switches the button off, although a count of 0 is not above it.
    const Case cases[] = {{0, 0, false}, {10, 0, true}, {10, 10, true}, {10, 11, false}};
    for (const Case& c : cases) {
        ads.RWFreeCoin = c.cap;
        GameSettingData::SetAds_RWFreeCoinCount(c.count);
        Refresh();
        EXPECT_EQ(Shown(homePanel->btnMoreCoin), c.shown) << c.cap << " / " << c.count;
    }
    ads.RWEndLess = 0;
    Refresh();
    EXPECT_FALSE(Shown(homePanel->btnUnlimted));
}

TEST_F(HomeScreenTest, FreeCoinRewardCountsGrantsAndShowsThePopup) {
    const int coins = Coins();
    const int count = GameSettingData::Ads_RWFreeCoinCount();
    // Calling the reward handler directly takes the place of a watched ad.
    homePanel->OnAdsRewarded_MoreCoin();
    Settle(1.5);
    EXPECT_EQ(Coins(), coins + UiMainPanel::kFreeCoinAmount);
    EXPECT_EQ(GameSettingData::Ads_RWFreeCoinCount(), count + 1);
    EXPECT_EQ(Top(), rewardPanel);
    ASSERT_EQ(rewardPanel->uiRewardedItems.size(), 1u);
    // The label is written out while the balance check follows kFreeCoinAmount, so a change of
    // that constant means looking at this text too.
    EXPECT_EQ(rewardPanel->uiRewardedItems[0]->amount_TMP->text, "x30");
    // closing the pop-up grants nothing more
    Tap(rewardPanel, "ClaimBt");
    Settle();
    EXPECT_EQ(Top(), homePanel);
    EXPECT_EQ(Coins(), coins + UiMainPanel::kFreeCoinAmount);
}

TEST_F(HomeScreenTest, FreeCoinTapWithoutAnAdGrantsNothing) {
    const int coins = Coins();
    Tap(homePanel, "MoreCoinBt");
    Settle();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(GameSettingData::Ads_RWFreeCoinCount(), 0);
}

TEST_F(HomeScreenTest, WelcomeBackAfterAWeekGivesTheGiftOnce) {
    const int coins = Coins();
    const int undo = GameCoreData::Instance()->UndoAmount();
    const int64_t now = MyManager::Networking::CheckRealTime::GetDateTime_Local().Ticks();
    // Times are stored as ticks, so the absence is made by subtracting whole days. Eight days here
    // and six in the next test lie on either side of the week.
    GameSettingData::SetGame_LastOpenTime_Ticks(now - 8 * MyManager::DateTime::TicksPerDay);
    Refresh();
    Settle();
    EXPECT_EQ(Coins(), coins + 2000);
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), undo + 10);
    EXPECT_EQ(Top(), ui->GetPanel<UiPopupWelcombackPanel>());
    ui->GetPanel<UiPopupWelcombackPanel>()->OnClick_BackBt();
    Settle();
    // This refresh grants nothing only because the earlier one used up the absence; otherwise the
    // balance would rise by another 2000.
    Refresh();
    EXPECT_EQ(Coins(), coins + 2000) << "once per absence";
}

TEST_F(HomeScreenTest, SixDaysAwayGivesNothing) {
    const int coins = Coins();
    const int64_t now = MyManager::Networking::CheckRealTime::GetDateTime_Local().Ticks();
    GameSettingData::SetGame_LastOpenTime_Ticks(now - 6 * MyManager::DateTime::TicksPerDay);
    Refresh();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Top(), homePanel);
}

TEST_F(HomeScreenTest, AppUpdateIsAllowedOnlyAfterTheHomeScreenClosedOnce) {
    EXPECT_FALSE(homePanel->CanCallAppUpdate());
    // Starting play is what closes the home screen, the condition that turns CanCallAppUpdate from
    // false to true.
    Tap(homePanel, "PlayBt");
    Settle();
    EXPECT_TRUE(homePanel->CanCallAppUpdate());
    // no store update is ever waiting on the desktop
    EXPECT_FALSE(homePanel->WasCalledAppUpdate());
}

TEST_F(HomeScreenTest, PlayIsIgnoredWhileTheScreenIsLocked) {
    homePanel->SetLock(true);
    // The handler is called without a tap, so the test covers its own lock check and not blocked
    // pointer input.
    homePanel->OnClick_PlayBt();
    Settle();
    EXPECT_EQ(Top(), homePanel);
    EXPECT_FALSE(main->IsPlaying());
}

}  // namespace
}  // namespace screens_test
