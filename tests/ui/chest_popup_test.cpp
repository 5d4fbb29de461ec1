/*
 * Drives the level chest through the running scene, from won levels to the reward pop-up and back
 * to the win screen. The fixture writes five levels, fixes the random seed and presses Play; a
 * helper then wins four levels so that the bar reaches 4/4 and the pop-up opens. Payment is
 * checked by comparing snapshots of coins and boosters. The two free rewards are paid as the
 * pop-up opens and the two ad rewards on the ad's success, so it matters on which side of the
 * opening a snapshot is taken. The last test skips the helper and starts from a bar at 3.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/data/DataUtilities.h"
#include "gamecore/chests/ChestData.h"
#include "gamecore/chests/ChestManager.h"
#include "gamecore/finance/FinanceData.h"
#include "gamecore/finance/FinanceElementData.h"
#include "gamecore/finance/FinanceManager.h"
#include "ui/ScreensFixture.h"
#include "ui/popups/UiPopupChestRewardedPanel.h"

namespace screens_test {
namespace {

// The level chest reached as a player reaches it: four new levels won, the bar fills, the pop-up
// opens, the chest is tapped open and closed with or without the ad.
class ChestPopupTest : public ScreensTest {
  protected:
    using Stock = std::map<ItemType, int>;

    void SetUp() override {
        ScreensTest::SetUp();
        for (int number = 1; number <= 5; ++number)
            WriteLevel(number, RowLevel(21));
        // A fixed seed makes every run draw the same numbers. The tests still read the tap count
        // and the reward amounts from the pop-up, so another seed would only change the figures
        // compared.
        engine::Random::InitState(7);
        StartUp();
        Settle();
        chest = ui->GetPanel<UiPopupChestRewardedPanel>();
        ASSERT_NE(chest, nullptr);
        Tap(homePanel, "PlayBt");
        Settle();
        ASSERT_EQ(Top(), playPanel);
    }
    // Snapshots are compared as whole maps. A reward of a type outside these four would add a key
    // to the expected map and fail the comparison, even with equal counts for the rest.
    static Stock Now() {
        GameCoreData& core = *GameCoreData::Instance();
        return {{ItemType::Coin, FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value()},
                {ItemType::Undo, core.UndoAmount()},
                {ItemType::Hint, core.HintAmount()},
                {ItemType::Shuffle, core.ShuffleAmount()}};
    }
    // Wins four new levels in a row; the fourth fills the chest and hands over to the pop-up.
    void WinFourLevels() {
        for (int i = 0; i < 4; ++i) {
            controller->WinGame();
            // Stepping one frame at a time stops on the first frame with the win screen on top,
            // before the chest bar has run. The limit of 400 frames ends the wait if the screen
            // does not come.
            for (int f = 0; f < 400 && Top() != winPanel; ++f)
                Frames(1);
            ASSERT_EQ(Top(), winPanel);
            // The fourth win leaves here because Next is locked while the full bar hands over to
            // the chest.
            if (i == 3) break;
            Settle(2.5);
            EXPECT_FALSE(winPanel->LockInteract());
            Tap(winPanel, "NextLevelBt");
            Settle();
            ASSERT_EQ(Top(), playPanel);
        }
        EXPECT_TRUE(winPanel->LockInteract()) << "the buttons wait for the chest";
        // Taken with the win's own coins already paid but the chest not yet opened, so the
        // difference to a later snapshot is exactly the free rewards.
        beforeChest = Now();
        // The bar waits, then fills; the extra second covers the switch to the pop-up.
        Settle(UiWinGamePanel::kChestDelaySeconds + UiWinGamePanel::kChestFillSeconds + 1);
        ASSERT_EQ(Top(), chest) << (Top() ? Top()->gameObject().name() : "none") << " chest "
                                << ChestData::Instance()->levelChest_Amount;
        EXPECT_EQ(winPanel->levelChestTMP->text, "4/4");
    }
    void TapOpen() {
        // The count is read once before tapping because it falls with the taps and must end at 0.
        const int taps = chest->OpenChestCount();
        ASSERT_GE(taps, 3);
        ASSERT_LE(taps, 5);
        for (int i = 0; i < taps; ++i) {
            Tap(chest, "OpenChestBt");
            Frames(2);
        }
        EXPECT_EQ(chest->OpenChestCount(), 0);
        // the burst, the pop, four tiles and the pause before the close button
        Settle(1 + 0.5 + 4 * 0.25 + 1.5 + 0.1);
        ASSERT_TRUE(chest->closeBtObj->activeSelf());
    }
    // The stock is `before` plus rewards[from, to).
    static void ExpectGranted(const Stock& before, const std::vector<RewardedInfo>& rewards, size_t from,
                              size_t to) {
        // The range is half open: 0 to 2 adds rewards 0 and 1, while 0 to 0 adds nothing and so
        // demands an unchanged stock.
        Stock expected = before;
        for (size_t i = from; i < to; ++i)
            expected[rewards[i].ItemType()] += rewards[i].Amount();
        EXPECT_EQ(Now(), expected);
    }
    UiPopupChestRewardedPanel* chest = nullptr;
    // Filled by WinFourLevels, and meaningful only after it.
    Stock beforeChest;
};

TEST_F(ChestPopupTest, ClosingWithoutTheAdGrantsTheTwoFreeRewards) {
    WinFourLevels();
    // This snapshot already holds the two free rewards, so comparisons against it show only what
    // is paid from here on.
    const Stock before = Now();
    const std::vector<RewardedInfo> rewards = chest->RewardedInfos();
    ASSERT_EQ(rewards.size(), 4u);
    ExpectGranted(beforeChest, rewards, 0, 2);  // granted as the chest opened
    EXPECT_EQ(rewards[0].ItemType(), ItemType::Coin);

    // back is refused while the chest is shut
    chest->OnClick_BackBt();
    EXPECT_FALSE(chest->IsExiting());
    TapOpen();
    ASSERT_EQ(chest->uiRewardedItems.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(chest->uiRewardedItems[i]->Active());
        // Tiles 0 and 1 are free; tiles 2 and 3 carry the ad tag, in the same order as the reward
        // list.
        EXPECT_EQ(chest->uiRewardedItems[i]->AdsEnable(), i >= 2) << i;
    }
    EXPECT_TRUE(chest->moreItemBtObj->activeSelf());
    EXPECT_TRUE(chest->closeBt_LoseItObj->activeSelf());
    EXPECT_FALSE(chest->closeBt_TapToCollectObj->activeSelf());

    Tap(chest, "CloseBt");
    // Leaving without the ad takes longer than leaving after it: four tiles at 0.25 seconds, half
    // a second and a spare second make 2.5, against 0.6 in the ad test.
    Settle(4 * 0.25 + 0.5 + 1);
    EXPECT_EQ(Top(), winPanel);
    EXPECT_FALSE(winPanel->LockInteract());
    // An empty range: closing pays nothing, neither the free rewards again nor the two that were
    // turned down.
    ExpectGranted(before, rewards, 0, 0);
    EXPECT_EQ(ChestData::Instance()->levelChest_OpenCount, 1);
    EXPECT_EQ(ChestData::Instance()->levelChest_Amount, 0);
}

TEST_F(ChestPopupTest, TheAdGrantsTheTaggedRewardsAndClosingThenLeavesAtOnce) {
    WinFourLevels();
    const Stock before = Now();
    const std::vector<RewardedInfo> rewards = chest->RewardedInfos();
    TapOpen();
    Tap(chest, "MoreItemBt");  // the ad itself is the advertising layer's; its success is below
    chest->OnAdsRewarded_MoreItem();
    ExpectGranted(before, rewards, 2, 4);
    EXPECT_FALSE(chest->moreItemBtObj->activeSelf());
    EXPECT_TRUE(chest->closeBt_TapToCollectObj->activeSelf());
    EXPECT_FALSE(chest->closeBt_LoseItObj->activeSelf());
    Settle(1.1);
    for (auto& tile : chest->uiRewardedItems)
        EXPECT_FALSE(tile->AdsEnable());

    Tap(chest, "CloseBt");
    Settle(0.6);
    EXPECT_EQ(Top(), winPanel);
    chest->OnAdsRewarded_MoreItem();  // a late second success pays nothing more
    ExpectGranted(before, rewards, 2, 4);
}

TEST_F(ChestPopupTest, AnAdWatchedDuringTheOpeningKeepsTheCollectLabel) {
    WinFourLevels();
    // The handler is called directly with no frames between the calls, so all the taps land in one
    // frame. The loop keeps its own counter because the pop-up's count falls with each call.
    for (int i = chest->OpenChestCount(); i > 0; --i)
        chest->OnClick_OpenChestBt();
    Settle(1.2);  // the lid is open, the ad button shows
    ASSERT_TRUE(chest->moreItemBtObj->activeSelf());
    chest->OnAdsRewarded_MoreItem();
    // Lets the opening run to its end. Its last step shows the close button and must not bring
    // back the lose-it label after the ad has been paid.
    Settle(3);
    EXPECT_TRUE(chest->closeBtObj->activeSelf());
    EXPECT_TRUE(chest->closeBt_TapToCollectObj->activeSelf());
    EXPECT_FALSE(chest->closeBt_LoseItObj->activeSelf());
    EXPECT_FALSE(chest->moreItemBtObj->activeSelf());
}

TEST_F(ChestPopupTest, TheOpeningIsSavedWithItsFreeRewardsSoAKillCannotRollAgain) {
    WinFourLevels();
    const Stock now = Now();
    // No tap has been made on the chest yet: the save must already show it as opened, with the bar
    // back at 0 and the free rewards in the stock.
    Frames(2);
    // what a kill now would leave on disk
    auto saved = MyManager::DataSystem::DataUtilities::LoadData<GameCoreData>("GameCoreData");
    ASSERT_TRUE(saved.IsCompleted());
    ASSERT_NE(saved.Data()->ChestData(), nullptr);
    EXPECT_EQ(saved.Data()->ChestData()->levelChest_OpenCount, 1);
    EXPECT_EQ(saved.Data()->ChestData()->levelChest_Amount, 0);
    EXPECT_EQ(saved.Data()->FinanceData()->coin->Value(), now.at(ItemType::Coin));
    EXPECT_EQ(saved.Data()->UndoAmount(), now.at(ItemType::Undo));
    EXPECT_FALSE(ChestManager::Instance()->CanOpen_LevelChest());
    EXPECT_FALSE(chest->Setup()) << "no second roll of the same chest";
}

TEST_F(ChestPopupTest, ARefusedBackFreesThePopupForTheNextTap) {
    WinFourLevels();
    TapOpen();
    chest->OnAdsRewarded_MoreItem();
    // While locked, the manager refuses to switch panels, so the close tap begins an exit that
    // cannot finish. The pop-up has to drop its exiting state, or the second tap below would be
    // ignored.
    ui->SetLock(true);
    Tap(chest, "CloseBt");
    Frames(2);
    EXPECT_EQ(Top(), chest);
    EXPECT_FALSE(chest->IsExiting()) << "the refused back leaves the pop-up usable";
    ui->SetLock(false);
    Tap(chest, "CloseBt");
    Settle(0.6);
    EXPECT_EQ(Top(), winPanel);
}

TEST_F(ChestPopupTest, AChestBarStoppedBeforeItFillsFreesTheWinScreen) {
    // Three plus the win below makes four, a full bar, without playing the first three levels.
    ChestData::Instance()->levelChest_Amount = 3;
    controller->WinGame();
    for (int i = 0; i < 400 && Top() != winPanel; ++i)
        Frames(1);
    ASSERT_EQ(Top(), winPanel);
    ASSERT_TRUE(winPanel->LockInteract());
    // Tweens are killed by their target, here the slider. The bar then never completes, so the
    // chest is not opened and its count is not spent, yet the buttons must come free.
    world->tweens().Kill(winPanel->levelChestSlider.Get());
    EXPECT_FALSE(winPanel->LockInteract());
    EXPECT_TRUE(ChestManager::Instance()->CanOpen_LevelChest()) << "still due, for the next win";
}

}  // namespace
}  // namespace screens_test
