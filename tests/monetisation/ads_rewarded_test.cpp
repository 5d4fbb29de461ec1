/*
 * Drives rewarded ads from request to close and checks what the player gets, what is reported and
 * what state is left behind. Ask requests an ad with a success and a failure action that only
 * count their runs; the tests then make the SDK's ad earn, close or fail, and run frames so the
 * manager can react. The cases cover a full watch, an early close, a missing ad, a failed show, a
 * late reward and a reward action that throws. Most of them also check that the showing flag and
 * the sound volume return to normal.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AdsTestWorld.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "monetisation/ads/AdsID.h"

namespace {
using Status = std::vector<std::string>;

class RewardedTest : public AdsTest {
  protected:
    // Requests an ad and runs one frame, so a refusal or failed show has already reached the
    // counters when this returns. A successful show leaves both counters alone until the ad earns
    // its reward.
    void Ask(const std::string& position = AdsID::Main_FreeCoin) {
        ads->ShowRewardedAd([this] { ++succeeded; }, position, [this] { ++failed; });
        Frames(1);
    }
    int succeeded = 0;
    int failed = 0;
};

TEST_F(RewardedTest, WatchedToTheEndPaysOnceAndReportsTheClose) {
    StartAds();
    SettingData::SetAds_Enable(false);  // rewarded ads are never switched off
    engine::LogCapture log;
    Ask(AdsID::LoseGame_Revive);
    EXPECT_TRUE(ads->isAdsShowing);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_EQ(AdsManager::rewardAdsPosition, "LoseGame Revive_admob");
    EXPECT_TRUE(log.Contains(AdsManager::kShowReward));
    // Keeps hold of the shown ad, because closing it starts another load and lastRewarded follows
    // the newest ad.
    auto ad = sdk->lastRewarded;
    ad->EarnReward();
    // The second reward of the same ad is still reported as an event but must not run the success
    // action again.
    ad->EarnReward();
    Frames(1);
    EXPECT_EQ(succeeded, 1);
    const size_t loadsBefore = sdk->Loads(Format::Rewarded).size();
    ad->Close();
    Frames(1);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(ads->isAdsShowing);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    // A watched ad restarts the wait between ads; a failed show, tested further down, leaves this
    // flag true.
    EXPECT_FALSE(ads->doneAdInterval);
    EXPECT_EQ(sdk->Loads(Format::Rewarded).size(), loadsBefore + 1);
    EXPECT_EQ(AllEventNames(),
              (std::vector<std::string>{"OnUserEarnedReward", "OnUserEarnedReward",
                                        "OnRewardedAdClosed_Admob", "ad_status", "fs_reward_ad_success_1"}));
    EXPECT_EQ(AdStatusEvents(),
              (std::vector<Status>{{"_ads_reward", "LoseGame Revive_admob", "_succeed", ""}}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("countRewardAds"), 1);
}

// Closing without a reward is not a failure: neither action runs, and the status event still says
// _succeed.
TEST_F(RewardedTest, ClosedEarlyRunsNeitherActionButStillCountsAsWatched) {
    StartAds();
    Ask();
    sdk->lastRewarded->Close();
    Frames(1);
    EXPECT_EQ(succeeded + failed, 0);
    EXPECT_EQ(AdStatusEvents(),
              (std::vector<Status>{{"_ads_reward", "Main FreeCoin_admob", "_succeed", ""}}));
}

class RewardedNotLoadedTest : public RewardedTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RewardedNotLoadedTest, FailsWithTheToastAndReportsTheNetwork) {
    const bool online = GetParam();
    // Set before StartAds, so the load made at the start fails and no ad is ready when Ask comes.
    sdk->unscripted = Outcome::Fail();
    StartAds();
    platform::NetworkReachability::SetOverride(online);
    Ask(AdsID::Shop_FreeCoin);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 0);
    // The toast is the same with and without a network; only the events tell the two apart.
    EXPECT_EQ(toasts, (std::vector<std::string>{"No internet connection!"}));
    std::vector<std::string> notReady;
    for (const auto& name : BareEvents())
        if (name.rfind("RewardedVideoAdNotReady", 0) == 0) notReady.push_back(name);
    // Two events are sent for one refusal, the one naming the network state first and the general
    // one after it.
    EXPECT_EQ(notReady, (std::vector<std::string>{online ? "RewardedVideoAdNotReady_InternetReady_Admob"
                                                         : "RewardedVideoAdNotReady_InternetNotReady_Admob",
                                                  "RewardedVideoAdNotReady_Admob"}));
    EXPECT_EQ(
        AdStatusEvents(),
        (std::vector<Status>{{"_ads_reward", "Shop FreeCoin_admob", "_fail", online ? "_yes" : "_no"}}));
}

INSTANTIATE_TEST_SUITE_P(Network, RewardedNotLoadedTest, ::testing::Bool());

TEST_F(RewardedTest, AFailedShowRunsTheFailureActionAndReloadsWithoutAToast) {
    StartAds();
    // The ad is loaded and fails only when shown, so this takes another path than the missing ad
    // above: a reload, and no toast.
    sdk->lastRewarded->failOnShow = "internal error";
    const size_t loadsBefore = sdk->Loads(Format::Rewarded).size();
    Ask(AdsID::Chest_MoreItem);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(ads->isAdsShowing);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_TRUE(ads->doneAdInterval);
    EXPECT_EQ(sdk->Loads(Format::Rewarded).size(), loadsBefore + 1);
    EXPECT_EQ(AdStatusEvents(),
              (std::vector<Status>{{"_ads_reward", "Chest MoreItem_admob", "_fail", "_yes"}}));
    // Gives the reload a further frame to report that it has loaded.
    Frames(1);
    EXPECT_EQ(BareEvents(),
              (std::vector<std::string>{"OnRewardedAdFailedToShow_Admob", "OnRewardedAdLoaded_Admob"}));
}

TEST_F(RewardedTest, ARewardOfAnEarlierAdDoesNotPayTheNextRequest) {
    StartAds();
    Ask();
    auto first = sdk->lastRewarded;
    first->Close();
    Frames(2);
    // This action adds ten where Ask adds one, so the count tells which request was paid. A late
    // reward from the first ad must leave it at zero, and the second ad's own reward brings it to
    // ten.
    ads->ShowRewardedAd([this] { succeeded += 10; }, AdsID::Main_FreeCoin);
    Frames(1);
    first->EarnReward();
    Frames(1);
    EXPECT_EQ(succeeded, 0);
    sdk->lastRewarded->EarnReward();
    Frames(1);
    EXPECT_EQ(succeeded, 10);
}

TEST_F(RewardedTest, AThrowingRewardStillEndsTheAdCleanly) {
    StartAds();
    engine::LogCapture log;
    ads->ShowRewardedAd([] { throw std::runtime_error("grant failed"); }, AdsID::WinGame_Bonus);
    Frames(1);
    // Reward and close arrive before the same frame, so the exception from the first must not keep
    // the second from being handled.
    sdk->lastRewarded->EarnReward();
    sdk->lastRewarded->Close();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "grant failed"));
    EXPECT_FALSE(ads->isAdsShowing);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(AdStatusEvents().size(), 1u);
}

}  // namespace
