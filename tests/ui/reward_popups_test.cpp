/*
 * Checks how the reward pop-ups fill, reuse and reveal their item tiles, and when the unlock
 * pop-up lets the player close it. Setup() decides the contents and OpenPanel() starts the opening
 * and then the reveal, so the tests of contents alone never open the panel. Tiles are kept between
 * calls of Setup(), which is why several tests call it twice on the same panel. The timing tests
 * step through real time and look at states just before and just after a boundary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "ui/ScreensFixture.h"
#include "uiframework/UiPanelAnimations.h"

namespace screens_test {
namespace {

using MyManager::GameUI::UiPanelAnimations;

class RewardPopupsTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        StartUp();
        Settle();
        unlock = ui->GetPanel<UiPopupUnlockRewardedPanel>();
    }
    // One test stops time by setting the scale to 0; it is put back to 1 here, also when an
    // assertion ends that test early.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ScreensTest::TearDown();
    }
    using Rewards = std::vector<RewardedInfo>;
    UiRewardedItem* Tile(size_t i) const { return rewardPanel->uiRewardedItems.at(i).Get(); }
    // The reveal shows in the scale of the inner item: 0 before its pop, 1 when the pop is
    // complete.
    static float Scale(UiRewardedItem* tile) { return tile->itemTrans->transform().localScale().x; }
    UiPopupUnlockRewardedPanel* unlock = nullptr;
};

TEST_F(RewardPopupsTest, FewerRewardsReuseTheFirstTilesAndHideTheRest) {
    rewardPanel->Setup("", Rewards{{ItemType::Coin, 1}, {ItemType::Undo, 1}, {ItemType::Hint, 1}});
    ASSERT_EQ(rewardPanel->uiRewardedItems.size(), 3u);
    rewardPanel->Setup("", Rewards{{ItemType::Coin, 30}});
    ASSERT_EQ(rewardPanel->uiRewardedItems.size(), 3u) << "no tile is made";
    EXPECT_TRUE(Tile(0)->Active());
    EXPECT_EQ(Tile(0)->amount_TMP->text, "x30");
    EXPECT_FALSE(Tile(1)->Active());
    EXPECT_FALSE(Tile(2)->Active());
}

// The first reward has amount 0 and gets no tile, yet it still counts: the only tile made is
// number 0 in the list but has index 1.
TEST_F(RewardPopupsTest, AnEmptyRewardSkipsItsPlaceButKeepsItsIndex) {
    rewardPanel->Setup("", Rewards{{ItemType::Coin, 0}, {ItemType::Undo, 2}});
    ASSERT_EQ(rewardPanel->uiRewardedItems.size(), 1u);
    EXPECT_EQ(Tile(0)->Index(), 1) << "the pop sounds a step higher";
    EXPECT_EQ(Tile(0)->amount_TMP->text, "x2");
    // with one tile already there: hidden for the empty reward, then reused for the next
    rewardPanel->Setup("", Rewards{{ItemType::Coin, 0}, {ItemType::Hint, 3}});
    ASSERT_EQ(rewardPanel->uiRewardedItems.size(), 1u);
    EXPECT_TRUE(Tile(0)->Active());
    EXPECT_EQ(Tile(0)->amount_TMP->text, "x3");
}

TEST_F(RewardPopupsTest, NoListLeavesTheTilesAndAnUnknownItemIsHiddenWithZero) {
    rewardPanel->Setup("", Rewards{{ItemType::Coin, 5}});
    // A null list is not the same as an empty one: the tiles stay as the last call left them,
    // still showing "x5".
    rewardPanel->Setup("", nullptr);
    EXPECT_EQ(Tile(0)->amount_TMP->text, "x5");
    // 42 is cast to an item type the panel does not know, so its tile is hidden and the amount
    // reads "0" rather than "x5".
    rewardPanel->Setup("", Rewards{{static_cast<ItemType>(42), 5}});
    EXPECT_FALSE(Tile(0)->Active());
    EXPECT_EQ(Tile(0)->amount_TMP->text, "0");
}

TEST_F(RewardPopupsTest, InfoLineIsHiddenWhenEmptyAndLocalisedOtherwise) {
    engine::Localization::SetTable("Ui", {{"Rewarded IAP Info", "Thanks for your purchase!"}});
    rewardPanel->Setup("", Rewards{});
    EXPECT_FALSE(rewardPanel->info_TMP->gameObject().activeSelf());
    // The first argument is a key into the "Ui" table, not the finished text. A few frames pass
    // before the translated line is checked.
    rewardPanel->Setup("Rewarded IAP Info", Rewards{});
    Frames(3);
    EXPECT_TRUE(rewardPanel->info_TMP->gameObject().activeSelf());
    EXPECT_EQ(rewardPanel->info_TMP->text, "Thanks for your purchase!");
}

TEST_F(RewardPopupsTest, RevealOfFourTilesTakesOneSecondOfRealTimeWhilePaused) {
    rewardPanel->Setup(
        "", Rewards{{ItemType::Coin, 1}, {ItemType::Undo, 1}, {ItemType::Hint, 1}, {ItemType::Shuffle, 1}});
    // With the time scale at 0 only unscaled time moves on, so the reveal must not depend on game
    // time.
    engine::Time::SetTimeScale(0);
    ui->OpenPanel(rewardPanel);
    Seconds(0.4);  // the pop-up's own opening
    ASSERT_TRUE(rewardPanel->IsRevealing());
    // Four tiles at 0.25 s each make 1.0 s. The extra 0.4 s afterwards lets the last tile's pop
    // reach full size.
    Seconds(1.0);
    EXPECT_FALSE(rewardPanel->IsRevealing());
    Seconds(0.4);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(Scale(Tile(i)), 1.0f) << i;
}

TEST_F(RewardPopupsTest, ReopeningRestartsTheRevealFromTheFirstTile) {
    rewardPanel->Setup(
        "", Rewards{{ItemType::Coin, 1}, {ItemType::Undo, 1}, {ItemType::Hint, 1}, {ItemType::Shuffle, 1}});
    ui->OpenPanel(rewardPanel);
    // Long enough for the reveal to be under way, so the second Setup() has to bring already grown
    // tiles back to scale 0.
    Seconds(0.9);
    rewardPanel->Setup(
        "", Rewards{{ItemType::Coin, 1}, {ItemType::Undo, 1}, {ItemType::Hint, 1}, {ItemType::Shuffle, 1}});
    EXPECT_FLOAT_EQ(Scale(Tile(0)), 0.0f);
    ui->OpenPanel(rewardPanel);  // shown already: completes at once and reveals again
    EXPECT_TRUE(rewardPanel->IsRevealing());
    // A single frame is enough for the first tile to start growing, while the fourth still waits
    // for its turn. This shows a fresh start rather than a continued reveal.
    Frames(1);
    EXPECT_GT(Scale(Tile(0)), 0.0f);
    EXPECT_FLOAT_EQ(Scale(Tile(3)), 0.0f);
}

TEST_F(RewardPopupsTest, UnlockCloseButtonComesAfterTheRevealAndFadesIn) {
    unlock->Setup_Theme({{ItemType::Coin, 100}, {ItemType::Undo, 1}});
    ui->OpenPanel(unlock);
    // The 0.05 s margin carries over. The button is due 2 × 0.25 + 1.5 = 2.0 s after opening; the
    // checks fall at about 1.95 s (hidden), 2.15 s (shown, still fading) and 2.75 s (fully
    // opaque).
    Seconds(UiPanelAnimations::kPopupOpenSeconds + 0.05);
    EXPECT_FALSE(unlock->closeBtObj->activeSelf());
    // two pops (0.25 s each), then 1.5 s more
    Seconds(0.5 + 1.4);
    EXPECT_FALSE(unlock->closeBtObj->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(unlock->closeBtObj->activeSelf());
    EXPECT_LT(unlock->closeBtTMP->color.a, 1.0f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(unlock->closeBtTMP->color.a, 1.0f);
    // the theme variant shows its picture but not its button
    EXPECT_TRUE(unlock->themeObj->activeSelf());
    EXPECT_FALSE(unlock->themeBtObj->activeSelf());
    EXPECT_FALSE(unlock->dailyChallangeObj->activeSelf());
    EXPECT_EQ(unlock->titleTMP->text, "Theme Unlocked") << "a key without text is shown as written";
}

// The pop-up only displays rewards. Whoever opens it has to grant them separately; claiming 5
// undos here must leave the amount as it was.
TEST_F(RewardPopupsTest, ClosingAPopupGrantsNothing) {
    const int undo = GameCoreData::Instance()->UndoAmount();
    rewardPanel->Setup("", Rewards{{ItemType::Undo, 5}});
    ui->OpenPanel(rewardPanel);
    Settle(1.5);
    Tap(rewardPanel, "ClaimBt");
    Settle();
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), undo);
    EXPECT_EQ(Top(), homePanel);
    EXPECT_TRUE(ui->ActivityPopups().empty());
}

}  // namespace
}  // namespace screens_test
