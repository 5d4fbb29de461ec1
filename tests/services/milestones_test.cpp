/*
 * Checks which counts of sessions, won levels and closed ads are milestones, and what each
 * milestone sends. A lookup turns a count into an optional event type, and the posting calls pass
 * a hit on to the cloud, social and attribution doubles, the last one just for milestones that
 * have a token. Ad counts are kept in PlayerPrefs, so a stored value decides what the next closed
 * ad fires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsTestWorld.h"
#include "engine/core/PlayerPrefs.h"
#include "services/analytics/Milestones.h"

using namespace Analytics;

namespace {
class MilestonesTest : public AnalyticsTest {};

// Runs a lookup over from..to, both ends included, and collects the inputs that hit. Comparing the
// whole list also catches an extra threshold, which checking single values would miss.
std::vector<int> Firing(std::optional<ML_EVENT_TYPE> (*lookup)(int), int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n)
        if (lookup(n)) out.push_back(n);
    return out;
}
}  // namespace

TEST_F(MilestonesTest, ThresholdTables) {
    // The ranges run past the last threshold, here 55 of 80, to show that nothing fires beyond it.
    // The ad tables start at -1, so a negative count is covered as well.
    EXPECT_EQ(Firing(&Milestones::ForSessionCount, 0, 80),
              (std::vector<int>{1, 2, 3, 4, 5, 7, 10, 12, 15, 18, 20, 25, 28, 30, 32, 35, 40, 45, 50, 55}));
    EXPECT_EQ(
        Firing(&Milestones::ForLevelWin, 0, 400),
        (std::vector<int>{1, 5, 10, 15, 20, 25, 30, 40, 45, 50, 60, 70, 80, 100, 120, 150, 200, 220, 250}));
    // Ad milestones go by the count before the closed ad.
    EXPECT_EQ(Firing(&Milestones::ForForcedAd, -1, 80),
              (std::vector<int>{0, 2, 4, 7, 9, 14, 19, 24, 29, 34, 39, 44, 49}));
    EXPECT_EQ(Firing(&Milestones::ForRewardedAd, -1, 80),
              (std::vector<int>{0, 1, 2, 3, 4, 6, 9, 11, 14, 17, 19}));
    EXPECT_EQ(Milestones::ForSessionCount(7), ML_EVENT_TYPE::fs_total_session_7);
    EXPECT_EQ(Milestones::ForLevelWin(250), ML_EVENT_TYPE::fs_level_win_250);
    // Four ads closed before this one make it the fifth, hence the name ending in 5 for input 4.
    // Sessions and levels have no such shift: 7 gives session_7.
    EXPECT_EQ(Milestones::ForForcedAd(4), ML_EVENT_TYPE::fs_force_ad_success_5);
    EXPECT_EQ(Milestones::ForRewardedAd(19), ML_EVENT_TYPE::fs_reward_ad_success_20);
}

TEST_F(MilestonesTest, OpeningCountsPostTheirMilestoneAndAttributionOnce) {
    // Six lies between the thresholds 5 and 7, so the call returns false and sends nothing to
    // either service.
    EXPECT_FALSE(Milestones::PostSession(6));
    EXPECT_TRUE(cloud->events.empty());
    EXPECT_TRUE(attribution->events.empty());

    EXPECT_TRUE(Milestones::PostSession(5));
    EXPECT_EQ(CloudEventNames(), (std::vector<std::string>{"fs_total_session_5"}));
    EXPECT_EQ(SocialEventNames(), (std::vector<std::string>{"fs_total_session_5"}));
    EXPECT_EQ(AttributionTokens(), (std::vector<std::string>{"p7vq2k"}));
}

TEST_F(MilestonesTest, LevelWinsPostByLevelNumberWithTokensForTheTens) {
    struct Case {
        int level;
        std::string milestone;
        std::string token;
    };
    // An empty token means the milestone goes to the cloud without an attribution event, as for
    // levels 1, 45 and 250.
    const std::vector<Case> cases = {
        {1, "fs_level_win_1", ""},         {30, "fs_level_win_30", "j6tc9w"},
        {40, "fs_level_win_40", "a2nh7v"}, {50, "fs_level_win_50", "y5gd4s"},
        {60, "fs_level_win_60", "b7km2z"}, {70, "fs_level_win_70", "c9tz2r"},
        {80, "fs_level_win_80", "m8xa4t"}, {45, "fs_level_win_45", ""},
        {250, "fs_level_win_250", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The doubles keep adding to their lists, so they are emptied for each level; otherwise
        // the second case would still see the first one's events.
        cloud->events.clear();
        attribution->events.clear();
        EXPECT_TRUE(Milestones::PostLevelWin(c.level));
        EXPECT_EQ(CloudEventNames(), (std::vector<std::string>{c.milestone}));
        EXPECT_EQ(AttributionTokens(),
                  c.token.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.token});
    }
    cloud->events.clear();
    EXPECT_FALSE(Milestones::PostLevelWin(31));
    EXPECT_TRUE(cloud->events.empty());
}

TEST_F(MilestonesTest, ClosedInterstitialsFireEachMilestoneOnceAtItsThreshold) {
    // The 60 closings look up the counts 0 to 59. The last threshold is 49, so the fiftieth ad
    // fires the last of 13 milestones and the remaining ten add nothing.
    for (int i = 0; i < 60; ++i)
        Milestones::CountInterstitialClosed();
    // Two separate counters move with each closed ad, the one that decides milestones and the one
    // in the game settings, and they must agree. Interstitials leave the rewarded flag unset.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Milestones::kCountForceAds), 60);
    EXPECT_EQ(MyManager::GameSetting::GameSettingData::Ads_InterShowCount(), 60);
    EXPECT_FALSE(MyManager::GameSetting::GameSettingData::User_AdsRewarded());
    EXPECT_EQ(CloudEventNames(),
              (std::vector<std::string>{
                  "fs_force_ad_success_1", "fs_force_ad_success_3", "fs_force_ad_success_5",
                  "fs_force_ad_success_8", "fs_force_ad_success_10", "fs_force_ad_success_15",
                  "fs_force_ad_success_20", "fs_force_ad_success_25", "fs_force_ad_success_30",
                  "fs_force_ad_success_35", "fs_force_ad_success_40", "fs_force_ad_success_45",
                  "fs_force_ad_success_50"}));
    // One attribution event per milestone with a token: no second, direct send.
    EXPECT_EQ(AttributionTokens(),
              (std::vector<std::string>{"s8qk3f", "r4ty9n", "v6nq1d", "q7m4wa", "d4rz6b", "x9cr1m"}));
}

TEST_F(MilestonesTest, ClosedRewardedAdsFireEachMilestoneOnceAtItsThreshold) {
    // The lookups see 0 to 24, and the last threshold, 19, is reached by the twentieth ad. Eleven
    // milestones fire, five of them with a token.
    for (int i = 0; i < 25; ++i)
        Milestones::CountRewardedClosed();
    EXPECT_EQ(Milestones::RewardedClosed(), 25);
    EXPECT_EQ(MyManager::GameSetting::GameSettingData::Ads_RewardedShowCount(), 25);
    EXPECT_TRUE(MyManager::GameSetting::GameSettingData::User_AdsRewarded());
    EXPECT_EQ(CloudEventNames(),
              (std::vector<std::string>{
                  "fs_reward_ad_success_1", "fs_reward_ad_success_2", "fs_reward_ad_success_3",
                  "fs_reward_ad_success_4", "fs_reward_ad_success_5", "fs_reward_ad_success_7",
                  "fs_reward_ad_success_10", "fs_reward_ad_success_12", "fs_reward_ad_success_15",
                  "fs_reward_ad_success_18", "fs_reward_ad_success_20"}));
    EXPECT_EQ(AttributionTokens(),
              (std::vector<std::string>{"u3fx8q", "n2hp6t", "w5hd3g", "k2rj7s", "g6zm8x"}));
}

TEST_F(MilestonesTest, StoredCountsDecideTheNextMilestone) {
    // The value is written straight to the store, as if left by an earlier run. The lookup sees 4
    // and fires the fifth-ad milestone, and then the count is stored as 5.
    engine::PlayerPrefs::SetInt(Milestones::kCountForceAds, 4);
    EXPECT_TRUE(Milestones::CountInterstitialClosed());
    EXPECT_EQ(CloudEventNames(), (std::vector<std::string>{"fs_force_ad_success_5"}));
    EXPECT_EQ(AttributionTokens(), (std::vector<std::string>{"s8qk3f"}));
    EXPECT_EQ(Milestones::InterstitialsClosed(), 5);

    engine::PlayerPrefs::SetInt(Milestones::kCountRewardAds, 5);
    // Five is not a rewarded threshold (4 and 6 are), so the call returns false, yet the count
    // still goes up to 6. Skipping that step would keep the count at 5 and no later milestone
    // could be reached.
    EXPECT_FALSE(Milestones::CountRewardedClosed());
    EXPECT_EQ(cloud->events.size(), 1u);
    EXPECT_EQ(Milestones::RewardedClosed(), 6);
}
