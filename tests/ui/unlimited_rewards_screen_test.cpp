/*
 * Plays the reward ladder by taps and checks coins, boosters, counters, events and the saved
 * record. Claiming a short reward raises both the total and the milestone count; the milestone
 * count opens the long rewards and moves the bar. SetUp starts the game but leaves the screen
 * closed, so a test can set the counters first and then call Open(). A finished ad is replaced by
 * a direct call to the panel's reward callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data/DataUtilities.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsData.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"
#include "ui/ScreensFixture.h"
#include "ui/features/unlimitrewards/UiLongUnlimitedRewardsBtScr.h"
#include "ui/features/unlimitrewards/UiSortUnlimitedRewardsBtScr.h"

namespace screens_test {
namespace {

using UnlimitRewards::UiUnlimitedRewardsPanel;

class UnlimitedRewardsScreenTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        StartUp();
        Settle();
        ladder = UnlimitedRewardsManager::Instance();
    }
    void Open() {
        Tap(homePanel, "UnlimitRewardsBt");
        Settle(1.5);
        ASSERT_EQ(Top(), unlimitedPanel);
        // Drops what was logged on the way in, so the tests can count events exactly.
        cloud->events.clear();
    }
    // Taps short reward `i` or milestone `i` on the screen.
    void TapReward(const char* kind, int i) {
        // Comparing with a std::string compares the characters, not the pointers. Any kind other
        // than "short" is taken as a milestone.
        engine::GameObject* row =
            kind == std::string("short")
                ? &unlimitedPanel->uiSortUnlimitedRewardsBtScrs.at(static_cast<size_t>(i))->gameObject()
                : &unlimitedPanel->uiLongUnlimitedRewardsBtScrs.at(static_cast<size_t>(i))->gameObject();
        engine::ui::UiLayout::RefreshAll();
        const engine::Rect r = engine::ui::RectTransform::Of(*row)->CanvasRect();
        engine::InputSimulator::TapCanvas(*world, {r.x + r.w / 2, r.y + r.h / 2});
        Frames(2);
    }
    void CloseRewardPopup() {
        // The reward popup opens over the ladder, so it has to be closed before the next row is
        // tapped.
        ASSERT_EQ(Top(), rewardPanel);
        rewardPanel->OnClick_BackBt();
        Settle();
        ASSERT_EQ(Top(), unlimitedPanel);
    }
    int Coins() const { return FinanceManager::Instance()->GetFinanceElement(FinanceType::Coin)->Value(); }
    UnlimitedRewardsData& Data() { return *UnlimitedRewardsData::Instance(); }
    UnlimitRewards::UiSortUnlimitedRewardsBtScr* Short(int i) {
        return unlimitedPanel->uiSortUnlimitedRewardsBtScrs.at(static_cast<size_t>(i)).Get();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& node) { return node && node->activeSelf(); }
    UnlimitedRewardsManager* ladder = nullptr;
};

TEST_F(UnlimitedRewardsScreenTest, TheFreeRewardIsClaimedByATapAndAdRewardsCountTowardTheCap) {
    Open();
    // Amounts are read from the ladder, so the checks hold when the configured rewards change.
    const int free = ladder->GetSortRewardedInfo(0)->Amount();
    const int second = ladder->GetSortRewardedInfo(1)->Amount();
    // not the current reward: nothing
    TapReward("short", 2);
    EXPECT_EQ(Data().TotalAdsCount(), 0);

    int coins = Coins();
    TapReward("short", 0);
    Settle();
    EXPECT_EQ(Coins(), coins + free);
    EXPECT_EQ(Data().TotalAdsCount(), 1);
    EXPECT_EQ(GameSettingData::Ads_RWEndLessCount(), 0) << "a free reward is no ad";
    ASSERT_EQ(rewardPanel->uiRewardedItems.size(), 1u);
    EXPECT_EQ(rewardPanel->uiRewardedItems[0]->amount_TMP->text, "x" + std::to_string(free));
    CloseRewardPopup();

    // the second needs an ad; none is ready in the tests, so the tap grants nothing
    coins = Coins();
    TapReward("short", 1);
    Settle();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Data().TotalAdsCount(), 1);
    // Grants whichever short reward is current, here index 1, as no index is passed.
    unlimitedPanel->OnAdsRewarded_UnlimitRewards();
    Settle();
    EXPECT_EQ(Coins(), coins + second);
    EXPECT_EQ(Data().TotalAdsCount(), 2);
    EXPECT_EQ(Data().LongAdsCount(), 2);
    EXPECT_EQ(GameSettingData::Ads_RWEndLessCount(), 1) << "the home button's cap counts it";
    const auto events = Events("unlimited_rewards");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Param(events[1], "action_type"), "SortReward");
    // The index counts from 0 while the totals already include this claim: the second reward logs
    // index 1 and total 2.
    EXPECT_EQ(Param(events[1], "shortRewardIndex"), "1");
    EXPECT_EQ(Param(events[1], "totalShortRewardsCount"), "2");
    EXPECT_EQ(Param(events[1], "totalLongRewardsCount"), "2");
    EXPECT_EQ(Param(events[1], "longRewardIndex"), "<absent>");
    CloseRewardPopup();
    // claimed rewards show their tick, the current one its highlight
    EXPECT_TRUE(Shown(Short(0)->tickObj) && Shown(Short(1)->tickObj));
    EXPECT_FALSE(Shown(Short(2)->tickObj));
    EXPECT_TRUE(Shown(Short(2)->highlightObj));
    EXPECT_FALSE(Shown(Short(1)->highlightObj));
    EXPECT_TRUE(Shown(Short(4)->vfxObj));
    EXPECT_FALSE(Shown(Short(0)->vfxObj));
}

TEST_F(UnlimitedRewardsScreenTest, AReachedMilestonePaysItsPackageOnceAndIsSaved) {
    // Set before Open(), so the screen is first drawn with milestone 0 reached (10) and milestone
    // 1 (20) still closed.
    Data().SetLongAdsCount(10);
    Data().SetTotalAdsCount(10);
    Open();
    const int coins = Coins();
    // The three boosters are summed, so the check doesn't depend on which of them the package
    // holds, only on a total gain of 2 to 6.
    const int boosters = GameCoreData::Instance()->UndoAmount() + GameCoreData::Instance()->HintAmount() +
                         GameCoreData::Instance()->ShuffleAmount();
    TapReward("long", 1);
    EXPECT_NE(Top(), rewardPanel) << "milestone 2 opens at 20";
    TapReward("long", 0);
    Settle();
    EXPECT_EQ(Coins(), coins + 100);
    const int gained = GameCoreData::Instance()->UndoAmount() + GameCoreData::Instance()->HintAmount() +
                       GameCoreData::Instance()->ShuffleAmount() - boosters;
    EXPECT_GE(gained, 2);
    EXPECT_LE(gained, 6);
    EXPECT_TRUE(ladder->GetLongRewardStatus(0));
    ASSERT_EQ(rewardPanel->uiRewardedItems.size(), 3u);
    const auto events = Events("unlimited_rewards");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], "action_type"), "LongReward");
    EXPECT_EQ(Param(events[0], "longRewardIndex"), "0");
    EXPECT_EQ(Param(events[0], "totalLongRewardsCount"), "10");
    CloseRewardPopup();
    TapReward("long", 0);
    EXPECT_EQ(Coins(), coins + 100) << "a milestone pays once";
    // saved with the player record at once
    auto saved = MyManager::DataSystem::DataUtilities::LoadData<GameCoreData>("GameCoreData");
    ASSERT_TRUE(saved.data);
    // Read back from storage, not from the live object, so a claim that was only kept in memory
    // would fail here.
    EXPECT_EQ(saved.data->unlimitedRewardsData->longRewardsStatus.at(0), true);
}

TEST_F(UnlimitedRewardsScreenTest, TheBarStandsAtTheMilestonesAndGrowsWithTheClaims) {
    // The bar is linear between milestones but not overall. The first 10 claims cover 4.5, and
    // every further 10 cover 11.375, so 15 gives 4.5 + 5 * 1.1375 = 10.1875. Past 50 it stays at
    // 50.
    const std::pair<int, float> stops[] = {{0, 0},        {10, 4.5f},     {15, 10.1875f},
                                           {20, 15.875f}, {25, 21.5625f}, {30, 27.25f},
                                           {40, 38.625f}, {50, 50},       {75, 50}};
    for (auto [count, value] : stops)
        EXPECT_FLOAT_EQ(UiUnlimitedRewardsPanel::CalculatorSlider(count), value) << count;
    Data().SetLongAdsCount(15);
    Open();
    EXPECT_FLOAT_EQ(unlimitedPanel->longRewards_Slider->value(), 10.1875f);
    unlimitedPanel->OnAdsRewarded_UnlimitRewards();
    Settle();
    // One claim takes the count from 15 to 16, so the bar moves by 1.1375 to 11.325.
    EXPECT_FLOAT_EQ(unlimitedPanel->longRewards_Slider->value(),
                    UiUnlimitedRewardsPanel::CalculatorSlider(16));
}

}  // namespace
}  // namespace screens_test
