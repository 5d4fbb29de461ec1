/*
 * Follows full-screen ads from the request to the return to play: when a request is refused, when
 * the continuation runs, what is reported and when the next ad may show. Closing or failing an ad
 * restores the sound, loads a replacement and starts a real-time wait, during which the gate
 * doneAdInterval stays false. Further fixtures cover the timed ad during play, which waits for a
 * loading animation, and the ad shown on coming back to the game. Most steps need a frame to pass
 * before their effect can be read.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AdsTestWorld.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/time/DateTime.h"
#include "monetisation/ads/AdsID.h"
#include "uiframework/LoadingCanvas.h"

namespace {
using Status = std::vector<std::string>;

TEST_F(AdsTest, RemovedAdsOrATooLowLevelRefuseSilently) {
    StartAds();
    // With the threshold at 3, level 2 is refused for the level; the next request has level 3 and
    // is refused for the removed ads, so each rule is tested alone.
    Row().interLevelTesting = 3;
    SetHighestLevel(2);
    ShowInterstitial();
    SetHighestLevel(3);
    SettingData::SetAds_Enable(false);
    ShowInterstitial();
    // A refusal must still run the continuation, or the screen that asked would wait for ever.
    EXPECT_EQ(continuations, 2);
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 0);
    EXPECT_TRUE(cloud->events.empty());
    EXPECT_TRUE(AdsManager::forceAdsPosition.empty());
    EXPECT_FALSE(ads->CheckShowAdsInGame());

    // At exactly the level, it shows.
    SettingData::SetAds_Enable(true);
    ShowInterstitial(AdsID::PauseGame);
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 1);
    EXPECT_EQ(AdsManager::forceAdsPosition, "Pause Panel");
}

TEST_F(AdsTest, AShownInterstitialHoldsItsContinuationUntilItCloses) {
    StartAds();
    engine::LogCapture log;
    ShowInterstitial(AdsID::WinGame);
    EXPECT_EQ(continuations, 0);
    EXPECT_TRUE(ads->isAdsShowing);
    EXPECT_TRUE(AdsManager::IsShowingAd());
    EXPECT_FALSE(ads->doneAdInterval);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(log.Contains(AdsManager::kShowInter));
    // Taken while the ad is on screen, so the extra load counted below can only come from the
    // closing.
    const size_t loadsBefore = sdk->Loads(Format::Interstitial).size();

    CloseInterstitial();
    EXPECT_EQ(continuations, 1);
    EXPECT_FALSE(ads->isAdsShowing);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(sdk->Loads(Format::Interstitial).size(), loadsBefore + 1);
    // The last field holds the network answer and stays empty on success.
    EXPECT_EQ(AdStatusEvents(), (std::vector<Status>{{"_force_ads", "Win Game Panel", "_succeed", ""}}));
    EXPECT_EQ(AllEventNames(), (std::vector<std::string>{"ad_status", "fs_force_ad_success_1",
                                                         "InterstitialAdClosedEvent_Admob",
                                                         "InterstitialAdClosedEvent_Admob_Win Game Panel"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("countForceAds"), 1);

    // The gate opens timeInterval seconds of real time later, paused game or not.
    speed->StartGame();
    // The pause stops scaled time, so a gate that waited on it would never open.
    speed->PauseGame();
    // Checked half a second before the interval ends and, after one more second, half a second
    // past it.
    Seconds(Row().timeInterval - 0.5);
    EXPECT_FALSE(ads->doneAdInterval);
    ShowInterstitial();
    EXPECT_EQ(continuations, 2);
    // A request at the closed gate continues at once but reports nothing, so the count stays at 1.
    EXPECT_EQ(AdStatusEvents().size(), 1u);
    Seconds(1);
    EXPECT_TRUE(ads->doneAdInterval);
}

TEST_F(AdsTest, ContinuationRunsOnceWhateverTheSdkRepeats) {
    StartAds();
    ShowInterstitial();
    // Held here because closing loads a new ad, after which sdk->lastInterstitial no longer means
    // this one.
    auto first = sdk->lastInterstitial;
    first->Close();
    first->Close();
    first->FailToShow();
    Frames(1);
    EXPECT_EQ(continuations, 1);
    // A late "opened" of the gone ad does not silence the game.
    first->Open();
    Frames(1);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(AdStatusEvents().size(), 1u);
}

TEST_F(AdsTest, AFailedShowStillContinuesReloadsAndReportsOnline) {
    StartAds();
    platform::NetworkReachability::SetOverride(false);
    sdk->lastInterstitial->failOnShow = "internal error";
    const size_t loadsBefore = sdk->Loads(Format::Interstitial).size();
    ShowInterstitial(AdsID::LoseGame);
    EXPECT_EQ(continuations, 1);
    EXPECT_FALSE(ads->isAdsShowing);
    // A failed show closes the gate for the same interval as a shown ad.
    EXPECT_FALSE(ads->doneAdInterval);
    EXPECT_EQ(sdk->Loads(Format::Interstitial).size(), loadsBefore + 1);
    EXPECT_EQ(AllEventNames(),
              (std::vector<std::string>{"InterstitialAdShowFailedEvent_Admob", "ad_status"}));
    // The network field reads "_yes" although reachability is overridden to false, so for a failed
    // show it does not follow the network state.
    EXPECT_EQ(AdStatusEvents(), (std::vector<Status>{{"_force_ads", "Lose Game Panel", "_fail", "_yes"}}));
    Seconds(Row().timeInterval + 0.1);
    EXPECT_TRUE(ads->doneAdInterval);
}

class NotLoadedTest : public AdsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NotLoadedTest, ContinuesAtOnceAndReportsTheNetwork) {
    const bool online = GetParam();
    // Set before start-up, so the very first interstitial load already fails and none is ready.
    sdk->unscripted = Outcome::Fail();
    StartAds();
    platform::NetworkReachability::SetOverride(online);
    engine::LogCapture log;
    ShowInterstitial("BeginLevel");
    EXPECT_EQ(continuations, 1);
    const std::string ready =
        online ? "InterstitialNotReady_InternetReady_Admob" : "InterstitialNotReady_InternetNotReady_Admob";
    const auto bare = BareEvents();
    std::vector<std::string> notReady;
    // Start-up with failing loads posts other events as well, so only names beginning with this
    // prefix are kept; rfind with position 0 matches at the start alone.
    for (const auto& name : bare)
        if (name.rfind("InterstitialNotReady", 0) == 0) notReady.push_back(name);
    EXPECT_EQ(notReady, (std::vector<std::string>{ready, "InterstitialNotReady_Admob"}));
    EXPECT_EQ(AdStatusEvents(),
              (std::vector<Status>{{"_force_ads", "BeginLevel", "_fail", online ? "_yes" : "_no"}}));
    EXPECT_TRUE(log.Contains(AdsManager::kInterNotReady));
}

INSTANTIATE_TEST_SUITE_P(Network, NotLoadedTest, ::testing::Bool());

TEST_F(AdsTest, AThrowingContinuationStillRestoresSoundBackKeyAndGate) {
    StartAds();
    engine::LogCapture log;
    // Called directly, since the ShowInterstitial helper passes its own counting continuation.
    ads->ShowInterstitialAd([] { throw std::runtime_error("screen gone"); }, AdsID::WinGame);
    Frames(1);
    CloseInterstitial();
    // The exception is caught and logged, and the clean-up behind the continuation still has to
    // run.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "screen gone"));
    EXPECT_FALSE(ads->isAdsShowing);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_EQ(AdStatusEvents().size(), 1u);
    Seconds(Row().timeInterval + 0.1);
    EXPECT_TRUE(ads->doneAdInterval);
}

// Rewarded ads close the gate too. With a 60 s interval the first wait runs from 0 to 60 and the
// second from about 30 to 90; at 61 the gate must still be closed, and at 91 it is open. The end
// of the first wait may not open it early.
TEST_F(AdsTest, ALaterWaitKeepsTheGateClosedUntilItEnds) {
    Row().timeInterval = 60;
    StartAds();
    ads->ShowRewardedAd(nullptr, AdsID::Main_FreeCoin);
    Frames(1);
    sdk->lastRewarded->Close();
    Frames(1);
    Seconds(30);
    ads->ShowRewardedAd(nullptr, AdsID::Main_FreeCoin);
    Frames(1);
    sdk->lastRewarded->Close();
    Frames(1);
    Seconds(31);  // the first wait has ended, the second has not
    EXPECT_FALSE(ads->doneAdInterval);
    ShowInterstitial();
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 0);
    Seconds(30);
    EXPECT_TRUE(ads->doneAdInterval);
}

struct InGameCase {
    bool adsEnabled;
    int highest;
    int interInGame;
    bool runs;
};

class InGameCheckTest : public AdsTest, public ::testing::WithParamInterface<InGameCase> {};

TEST_P(InGameCheckTest, AnswersByAdsLevelAndInterval) {
    const InGameCase& c = GetParam();
    StartAds();
    Row().levelInterInGame = 5;
    Row().interInGame = c.interInGame;
    SetHighestLevel(c.highest);
    SettingData::SetAds_Enable(c.adsEnabled);
    // Any value but zero would do: it shows that a yes resets the timer and a no leaves it alone.
    ads->timeInGame = 7;
    EXPECT_EQ(ads->CheckShowAdsInGame(), c.runs);
    EXPECT_EQ(ads->timeInGame, c.runs ? 0.0f : 7.0f);
}

// The level must be above levelInterInGame: with 5 set, 6 runs and 5 does not. An interval of
// 99999 answers no, while 99998 still runs.
INSTANTIATE_TEST_SUITE_P(Cases, InGameCheckTest,
                         ::testing::Values(InGameCase{true, 6, 120, true}, InGameCase{true, 5, 120, false},
                                           InGameCase{false, 6, 120, false}, InGameCase{true, 6, 99998, true},
                                           InGameCase{true, 6, 99999, false}));

class InGameTickTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The overlay has to exist in the world, as Spinning reads its loading field.
        overlay = My_Manager::Game_UI::Scripts::LoadingCanvas::Build(*world);
        Row().levelInterInGame = 5;
        // Two seconds come to about 120 frames here, which is why the tests below count in frames
        // around that number.
        Row().interInGame = 2;
        SetHighestLevel(6);
    }
    // One frame of play: the tick as the gameplay controller calls it.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The tick comes before the frame, so a test reads the state after the frame that
            // followed the last tick.
            ads->ShowAdsInGame();
            Frames(1);
        }
    }
    bool Spinning() const { return overlay->m_LoadingField->activeSelf(); }
    My_Manager::Game_UI::Scripts::LoadingCanvas* overlay = nullptr;
};

TEST_F(InGameTickTest, ShowsOneInterstitialAfterTheLoadingAnimation) {
    StartAds();
    // The check answers yes and sets the timer to zero, so the frame counts below start from here.
    ASSERT_TRUE(ads->CheckShowAdsInGame());
    engine::LogCapture log;
    Play(119);
    EXPECT_FALSE(Spinning());
    Play(2);
    EXPECT_TRUE(Spinning());
    Play(10);  // still inside the 0.3 s: no second check starts
    EXPECT_TRUE(Spinning());
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 0);
    // 2 + 10 + 12 frames outlast the 0.3 s animation, about 18 frames, so the ad is up by now.
    Play(12);
    EXPECT_FALSE(Spinning());
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 1);
    // One call in the log proves that the ticks during the animation started no second request.
    EXPECT_EQ(log.Count(AdsManager::kCallShowInter), 1);
    EXPECT_EQ(AdsManager::forceAdsPosition, "in_game");
    CloseInterstitial();
    EXPECT_EQ(ads->timeInGame, 0.0f);
}

TEST_F(InGameTickTest, WithNoAdLoadedEachDueMomentReportsOnce) {
    sdk->unscripted = Outcome::Fail();
    StartAds();
    ASSERT_TRUE(ads->CheckShowAdsInGame());
    // About 120 frames of waiting and 18 of animation fit in 140, leaving room for one report
    // only; the timer has just started again.
    Play(140);
    EXPECT_EQ(AdStatusEvents(), (std::vector<Status>{{"_force_ads", "in_game", "_fail", "_yes"}}));
    EXPECT_LT(ads->timeInGame, 1.0f);
}

TEST_F(InGameTickTest, WaitsForTheNetworkAndTheGate) {
    StartAds();
    ASSERT_TRUE(ads->CheckShowAdsInGame());
    platform::NetworkReachability::SetOverride(false);
    // 150 frames go past the due moment, so from here only the network and then the gate hold the
    // ad back.
    Play(150);
    EXPECT_FALSE(Spinning());
    platform::NetworkReachability::SetOverride(true);
    ads->doneAdInterval = false;
    Play(5);
    EXPECT_FALSE(Spinning());
    ads->doneAdInterval = true;
    // The ad is long due, so one tick is enough once both conditions hold.
    Play(1);
    EXPECT_TRUE(Spinning());
}

class ComebackTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Time away is measured on the device clock, so the test moves that clock by hand. The
        // lambda reads this fixture, hence the reset in TearDown.
        MyManager::DateTime::SetDeviceClock([this] { return now; });
        Row().interResume = true;
        Row().interLevelTesting = 3;
        Row().resumeThreshold = 60;
        SetHighestLevel(4);
    }
    void TearDown() override {
        MyManager::DateTime::SetDeviceClock(nullptr);
        AdsTest::TearDown();
    }
    // The clock moves between pause and resume, so the game sees exactly this many seconds away;
    // the frame lets the resume take effect.
    void AwayFor(int seconds) {
        world->SetPaused(true);
        now += seconds * MyManager::DateTime::TicksPerSecond;
        world->SetPaused(false);
        Frames(1);
    }
    int64_t now = MyManager::DateTime::FromParts(2024, 5, 1, 12).Ticks();
};

TEST_F(ComebackTest, ReturningAfterTheThresholdAsksForAnInterstitial) {
    StartAds();
    // 59 s is below the threshold of 60 and shows nothing; exactly 60 s is enough.
    AwayFor(59);
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 0);
    // A return stamps timePause with the current time even when no ad is shown.
    EXPECT_EQ(ads->timePause.Ticks(), MyManager::DateTime::Now().Ticks());
    AwayFor(60);
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 1);
    EXPECT_EQ(AdsManager::forceAdsPosition, "comeback_game");
    now += 5 * MyManager::DateTime::TicksPerSecond;
    CloseInterstitial();
    // Closing the ad stamps timePause once more, here five seconds after the return.
    EXPECT_EQ(ads->timePause.Ticks(), now);
}

TEST_F(ComebackTest, NeedsTheSwitchAndALevelAboveTheFirstInterstitialLevel) {
    StartAds();
    // Level 3 equals interLevelTesting and is refused, so a comeback needs a higher level, while
    // an ordinary request passes at exactly that level. The second absence has the level but not
    // the switch.
    SetHighestLevel(3);
    AwayFor(600);
    Row().interResume = false;
    SetHighestLevel(4);
    AwayFor(600);
    EXPECT_EQ(sdk->lastInterstitial->showCalls, 0);
}

TEST_F(AdsTest, APauseHoldsWhileTheManagerRunsAndAfterAnAdCloses) {
    StartAds();
    speed->StartGame();
    speed->PauseGame();
    // The manager's own updates over these frames must not set the time scale back to 1.
    Frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(speed->isPausing());
    ShowInterstitial(AdsID::PauseGame);
    CloseInterstitial();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(speed->isPausing());

    // During play an ad that closes brings the game back to normal speed.
    speed->ResumeGame();
    // Half speed makes the restored 1.0 visible; at normal speed the check would prove nothing.
    speed->SetSpeed(0.5f);
    // The ad closed above shut the gate, so the next one has to wait for the interval.
    Seconds(Row().timeInterval + 0.1);
    ShowInterstitial();
    CloseInterstitial();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(speed->isPlaying());

    // Outside a level nothing starts playing.
    speed->EndGame();
    Seconds(Row().timeInterval + 0.1);
    ShowInterstitial();
    CloseInterstitial();
    EXPECT_FALSE(speed->isPlaying());
}

}  // namespace
