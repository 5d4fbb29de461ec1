/*
 * Checks how ads are loaded: the order at start-up, the growing delays between failed attempts,
 * and the rule that SDK answers are handed to the manager on the next frame. Outcomes are scripted
 * per format, and the recorded load times are turned into gaps to compare with the expected
 * delays. The remaining tests cover requests made too early, before start-up or in the first
 * second after it, and the placement names.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "AdsTestWorld.h"
#include "engine/core/Log.h"
#include "monetisation/ads/AdsID.h"

namespace {

// Load times 0, 2 and 6 give the gaps 2 and 4; fewer than two times give an empty list.
std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> out;
    for (size_t i = 1; i < times.size(); ++i)
        out.push_back(times[i] - times[i - 1]);
    return out;
}

// Returns void because ASSERT_EQ needs it. The size check ends only this function, and it keeps
// the loop from reading past the expected list.
void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& expected) {
    ASSERT_EQ(gaps.size(), expected.size());
    // The answer and the retry each wait for the next frame's hand-back.
    for (size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], expected[i], 0.05) << "retry " << i + 1;
}

TEST_F(AdsTest, StartUpLoadsEveryFormatAfterTheSdkAnswers) {
    // Holds back the SDK's answer, so the frames below prove that nothing is loaded before it.
    sdk->completeInitializationAtOnce = false;
    engine::LogCapture log;
    ads = AdsManager::Instance();
    ads->Init();
    Frames(2);
    EXPECT_TRUE(sdk->loads.empty());
    EXPECT_EQ(sdk->appId, "ca-app-pub-7345912806153384~2894015736");
    sdk->CompleteInitialization();
    Frames(1);
    EXPECT_TRUE(log.Contains(AdsManager::kInitialized));
    // The order is fixed, as the checks below index into the list: interstitial, rewarded, banner.
    ASSERT_EQ(sdk->loads.size(), 3u);
    EXPECT_EQ(sdk->loads[0].format, Format::Interstitial);
    EXPECT_EQ(sdk->loads[0].adUnitId, "ca-app-pub-7345912806153384/4061829375");
    EXPECT_EQ(sdk->loads[1].format, Format::Rewarded);
    EXPECT_EQ(sdk->loads[1].adUnitId, "ca-app-pub-7345912806153384/8127460593");
    EXPECT_EQ(sdk->loads[2].format, Format::Banner);
    EXPECT_EQ(sdk->loads[2].adUnitId, "ca-app-pub-7345912806153384/1590374826");
    EXPECT_EQ(sdk->loads[2].request.Extra("collapsible").value_or(""), "bottom");
    EXPECT_EQ(sdk->lastBanner->position, platform::ads::AdPosition::Bottom);
    EXPECT_TRUE(sdk->lastBanner->size.adaptive);
    Frames(1);
    EXPECT_TRUE(log.Contains(AdsManager::kLoadInterSuccess));
    // A loaded interstitial is only logged, so just the other two formats appear among the events.
    EXPECT_EQ(BareEvents(), (std::vector<std::string>{"OnRewardedAdLoaded_Admob", "OnBannerAdLoaded"}));

    // A second Init does nothing.
    ads->Init();
    Frames(2);
    EXPECT_EQ(sdk->initializeCalls, 1);
    EXPECT_TRUE(log.Contains(AdsManager::kInitTwice));
}

// The delay is 2 to the power of the attempt, capped at 6: 2, 4, then 8 cut to 6. Attempt 40 shows
// that the cap holds for large counts.
TEST_F(AdsTest, RetryDelaysGrowToSixSecondsAndNeverGiveUp) {
    EXPECT_EQ(AdsManager::RetryDelaySeconds(1), 2);
    EXPECT_EQ(AdsManager::RetryDelaySeconds(2), 4);
    EXPECT_EQ(AdsManager::RetryDelaySeconds(3), 6);
    EXPECT_EQ(AdsManager::RetryDelaySeconds(40), 6);

    sdk->Script(Format::Rewarded, {Outcome::Fail(), Outcome::Fail(), Outcome::Fail(), Outcome::Fail(),
                                   Outcome::Fail(), Outcome::Fill()});
    ads = AdsManager::Instance();
    ads->Init();
    // Five retries take 2 + 4 + 6 + 6 + 6 = 24 s, so 30 s covers them all.
    Seconds(30);
    ExpectGaps(Gaps(sdk->LoadTimes(Format::Rewarded)), {2, 4, 6, 6, 6});
    // A filled load resets the count, so the next failure would wait 2 s again.
    EXPECT_EQ(ads->rewardedRetryAttempt, 0);
    EXPECT_TRUE(ads->rewardedAd);
    const auto bare = BareEvents();
    EXPECT_EQ(std::count(bare.begin(), bare.end(), "OnRewardedAdFailedToLoad_Admob"), 5);
}

TEST_F(AdsTest, InterstitialRetriesStartOverAfterASuccess) {
    sdk->Script(Format::Interstitial, {Outcome::Fail("No fill."), Outcome::Fail(), Outcome::Fail(),
                                       Outcome::Fill(), Outcome::Fail()});
    engine::LogCapture log;
    StartAds(false);
    // The three retries are due after 2 + 4 + 6 = 12 s; the fourth load is filled just before this
    // ends.
    Seconds(13);
    ASSERT_TRUE(ads->interstitialAd);
    EXPECT_EQ(ads->interstitialRetryAttempt, 0);
    EXPECT_EQ(log.Count(AdsManager::kLoadInterFail), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No fill."));

    ShowInterstitial();
    CloseInterstitial();  // reloads: fails once, then the retry 2 s later is filled
    Seconds(3);
    const std::vector<double> times = sdk->LoadTimes(Format::Interstitial);
    ASSERT_EQ(times.size(), 6u);
    // The first four loads belong to start-up and the last two to the reload after closing. The
    // gap between the groups depends on when the ad was shown, so it is left out.
    ExpectGaps(Gaps({times.begin(), times.begin() + 4}), {2, 4, 6});
    ExpectGaps(Gaps({times.begin() + 4, times.end()}), {2});
    EXPECT_TRUE(ads->interstitialAd);
}

TEST_F(AdsTest, BannerRetriesAreNeverResetAndStopWhileAdsAreOff) {
    sdk->Script(Format::Banner, {Outcome::Fail(), Outcome::Fill()});
    StartAds(false);
    Seconds(3);
    ASSERT_EQ(sdk->Loads(Format::Banner).size(), 2u);
    // Unlike the other two formats, the banner keeps its count after a success.
    EXPECT_EQ(ads->bannerRetryAttempt, 1);

    // A later failure continues the count: 2^2 = 4 s.
    sdk->Script(Format::Banner, {Outcome::Fail(), Outcome::Fill()});
    sdk->lastBanner->LoadAd({});
    Frames(1);
    sdk->lastBanner->LoadAd({});  // the SDK's own reload; its failure is counted too
    Frames(1);
    EXPECT_EQ(ads->bannerRetryAttempt, 2);

    // Waiting out the retry with ads removed loads nothing.
    SettingData::SetAds_Enable(false);
    const size_t before = sdk->Loads(Format::Banner).size();
    // Longer than the 6 s cap, so a pending retry has certainly come due.
    Seconds(7);
    EXPECT_EQ(sdk->Loads(Format::Banner).size(), before);
}

TEST_F(AdsTest, CallbacksFromAnotherThreadTouchNothingUntilTheNextFrame) {
    sdk->callbacksOnWorkerThread = true;
    ads = AdsManager::Instance();
    ads->Init();
    // Proves that the answer really came from another thread, without which the checks below would
    // mean little.
    EXPECT_NE(sdk->lastCallbackThread, std::this_thread::get_id());
    EXPECT_FALSE(ads->isSdkInitialized());
    Frames(1);  // initialised; the loads answer from the worker at once
    EXPECT_TRUE(ads->isSdkInitialized());
    // The worker has answered already, but the ads are not stored until the next frame hands the
    // answers over.
    EXPECT_FALSE(ads->interstitialAd);
    EXPECT_FALSE(ads->rewardedAd);
    Frames(1);
    EXPECT_TRUE(ads->interstitialAd);
    EXPECT_TRUE(ads->rewardedAd);
}

TEST_F(AdsTest, TheGateStaysClosedForTheFirstSecondAfterStartUp) {
    StartAds(false);
    ShowInterstitial();
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 0);
    EXPECT_TRUE(AdStatusEvents().empty());
    Seconds(1);
    ShowInterstitial();
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 1);
    // Still 1 from the refused request: the second ad is on screen and holds its continuation
    // back.
    EXPECT_EQ(continuations, 1);
}

TEST_F(AdsTest, RequestsBeforeStartUpFindNothing) {
    // The instance exists but Init was never called, so no ad can be ready. The interstitial goes
    // straight to its continuation, and the rewarded ad calls its failure callback, never the
    // reward.
    ads = AdsManager::Instance();
    ShowInterstitial();
    EXPECT_EQ(continuations, 1);
    int failed = 0;
    ads->ShowRewardedAd([] { FAIL(); }, AdsID::Main_FreeCoin, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
}

TEST(AdsIDTest, PlacementNamesAreTheGameOwn) {
    // The reference binds to the constant itself, so no string is copied. Placement names reach
    // the reports as they stand, as "Win Game Panel" does in ad_status, so changing one changes
    // what is reported.
    const std::pair<const std::string&, const char*> table[] = {
        {AdsID::Play_AddSlot, "Play AddSlot"},
        {AdsID::Play_PetItem, "Play PetItem"},
        {AdsID::PurchaseItem_GetItem, "PurchaseItem GetItem"},
        {AdsID::LoseGame_FreeCoin, "LoseGame FreeCoin"},
        {AdsID::LoseGame_Revive, "LoseGame Revive"},
        {AdsID::WinGame_Bonus, "WinGame Bonus"},
        {AdsID::Shop_FreeCoin, "Shop FreeCoin"},
        {AdsID::ShopMini_FreeCoin, "ShopMini FreeCoin"},
        {AdsID::Main_FreeCoin, "Main FreeCoin"},
        {AdsID::Jigsaw_FreeCoin, "Jigsaw FreeCoin"},
        {AdsID::UnlimitRewards_SortReward, "UnlimitRewards SortReward"},
        {AdsID::DailyChallenge_Replay, "DailyChallenge Replay"},
        {AdsID::Theme_PurchaseThemeBg, "Theme PurchaseThemeBg"},
        {AdsID::Theme_PurchaseThemeIcon, "Theme PurchaseThemeIcon"},
        {AdsID::Chest_MoreItem, "Chest MoreItem"},
        {AdsID::LoseGame, "Lose Game Panel"},
        {AdsID::WinGame, "Win Game Panel"},
        {AdsID::PauseGame, "Pause Panel"},
    };
    for (const auto& [value, expected] : table)
        EXPECT_EQ(value, expected);
}

}  // namespace
