/*
 * Drives the connectivity check with scripted echoes in place of real ones, so that answers,
 * time-outs and ties fall on known frames. A test fills `answers` by host, makes the component and
 * runs frames; the ping factory notes each host asked in `pinged`, and the subscription notes each
 * result in `events`. The two lists together show how many checks ran and what they reported. The
 * answers have to be scripted before the frame in which a ping is made, because each fake copies
 * its answer then.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/networking/CheckNetworking.h"
#include "platform/net/NetworkReachability.h"
#include "support/TestWorld.h"

using MyManager::Networking::CheckNetworking;

namespace {
// A scripted echo: answers `frames` frames after it was made with `ms`, or never when frames < 0.
struct Answer {
    int frames = -1;
    int ms = 0;
};

class FakePing : public platform::IPing {
  public:
    explicit FakePing(Answer a) : answer_(a), made_(engine::Time::frameCount()) {}
    // Age is counted in frames from construction, so 0 is done at once and 2 is done two frames
    // later. The sign test comes first because any age would be greater than a negative count.
    bool isDone() override {
        return answer_.frames >= 0 && engine::Time::frameCount() - made_ >= answer_.frames;
    }
    int time() const override { return answer_.ms; }

  private:
    Answer answer_;
    int64_t made_;
};

class ConnectivityTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The harness works offline, so the tests switch that off here and force the reachability
        // answer, which keeps the result independent of the machine's own network.
        engine::Application::SetOffline(false);
        platform::NetworkReachability::SetOverride(true);
        for (int i = 0; i < 8; ++i)
            hosts.push_back("192.0.2." + std::to_string(i + 1));  // never pinged for real
        subscription =
            CheckNetworking::OnCheckedNetwork().Subscribe([this](bool online) { events.push_back(online); });
    }
    void TearDown() override {
        platform::NetworkReachability::SetOverride(std::nullopt);
        engine::Application::SetOffline(true);
        WorldTest::TearDown();
    }
    // The hosts and the factory are set after the component is added but before the caller runs a
    // frame, so the first check already uses them.
    CheckNetworking* Make() {
        auto* c = world->CreateGameObject("CheckNetworking")->AddComponent<CheckNetworking>();
        c->settings.hosts = hosts;
        c->pingFactory = [this](const std::string& host) {
            pinged.push_back(host);
            // Looking up a host without a script inserts a default `Answer`, whose -1 frames mean
            // that it never replies.
            return std::make_unique<FakePing>(answers[host]);
        };
        return c;
    }
    std::vector<std::string> hosts;
    std::map<std::string, Answer> answers;
    std::vector<std::string> pinged;
    std::vector<bool> events;
    engine::Subscription subscription;
};
}  // namespace

TEST_F(ConnectivityTest, NoNetworkReportsFalseAtOnceWithoutPinging) {
    platform::NetworkReachability::SetOverride(false);
    Make();
    Frames(1);
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_FALSE(CheckNetworking::Networkable());
    EXPECT_FALSE(CheckNetworking::Internetable());
    // 1000 is the value reported when there is no round trip to measure; the time-out test below
    // expects the same.
    EXPECT_EQ(CheckNetworking::PingMs(), 1000);
    EXPECT_TRUE(pinged.empty());
}

TEST_F(ConnectivityTest, AnAnswerInTimeMeansInternetWithItsRoundTrip) {
    answers[hosts[0]] = {2, 20};
    engine::LogCapture log;
    Make();
    Frames(4);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_TRUE(CheckNetworking::Networkable());
    EXPECT_TRUE(CheckNetworking::Internetable());
    EXPECT_EQ(CheckNetworking::PingMs(), 20);
    EXPECT_TRUE(log.Contains(std::string(CheckNetworking::kInternetable) + "True"));
}

// No answers are scripted, so the host stays silent. The device still counts as networked, because
// reachability is forced to true and only the echo is missing.
TEST_F(ConnectivityTest, NoAnswerWithinTheTimeOutMeansNoInternet) {
    Make();
    Frames(10);
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_TRUE(CheckNetworking::Networkable());
    EXPECT_FALSE(CheckNetworking::Internetable());
    EXPECT_EQ(CheckNetworking::PingMs(), 1000);
}

TEST_F(ConnectivityTest, AReplyPresentWhenTheWaitStopsCounts) {
    // Frames of 0.02 s against a 0.05 s time-out: the wait stops after the third frame, when the reply
    // arrives.
    answers[hosts[0]] = {3, 45};
    auto* c = Make();
    // After two frames 0.04 s have passed, which is still inside 0.05 s; the third brings it to
    // 0.06 s and ends the wait. The echo is done on that same frame, so it must be looked at once
    // more after the wait.
    c->check_TimeOut = 0.05f;
    Frames(5, 0.02);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_EQ(CheckNetworking::PingMs(), 45);
}

TEST_F(ConnectivityTest, ACheckDuringARunningCheckGetsThePreviousResultAtOnce) {
    answers[hosts[0]] = {3, 20};
    auto* c = Make();
    Frames(1);
    ASSERT_TRUE(c->is_Checking());
    std::vector<bool> got;
    c->Check([&](bool online) { got.push_back(online); });
    // No check has finished yet, so the previous result is still the initial false. The callback
    // runs inside `Check`, before any further frame.
    EXPECT_EQ(got, std::vector<bool>{false});
    Frames(4);
    EXPECT_EQ(events, std::vector<bool>{true});
    // One ping in total shows that the second call did not start a check of its own.
    EXPECT_EQ(pinged.size(), 1u);
}

TEST_F(ConnectivityTest, TheFastestHostIsFoundOnceAfterTheFirstSuccess) {
    // Hosts 1 and 3 tie at 20 ms, ahead of 25 and 30, and the other four never answer, so the
    // search also has to cope with silent hosts.
    answers[hosts[0]] = {1, 30};
    answers[hosts[1]] = {1, 20};
    answers[hosts[3]] = {1, 20};
    answers[hosts[5]] = {1, 25};
    engine::LogCapture log;
    auto* c = Make();
    Frames(3);
    // The first check has succeeded by now, but the first host stays in place until the search has
    // run.
    EXPECT_EQ(c->host_Bestest(), hosts[0]);
    EXPECT_FALSE(c->host_Bestest_Setted());
    Seconds(6);  // the repeating check finds the internet and starts the search
    EXPECT_TRUE(c->host_Bestest_Setted());
    EXPECT_EQ(c->host_Bestest(), hosts[1]);  // of equal times the earlier host wins
    EXPECT_TRUE(log.Contains(std::string(CheckNetworking::kPingHost) + hosts[1]));
    size_t afterSearch = pinged.size();
    // The span is a little over two repeats of five seconds, so a search would show up as more
    // than two extra pings.
    Seconds(10.2);
    // Only the two repeating checks of the new best host, no second search.
    EXPECT_EQ(pinged.size(), afterSearch + 2);
    EXPECT_EQ(pinged.back(), hosts[1]);
}

TEST_F(ConnectivityTest, RepeatsOnScaledTimeAndOnFocusWhenEnabled) {
    answers[hosts[0]] = {0, 10};
    auto* c = Make();
    // Switched off before the first frame, so the single event below comes from the start-up check
    // alone.
    c->enable_CheckFocus = false;
    Frames(1);
    EXPECT_EQ(events.size(), 1u);
    world->SetFocus(true);
    EXPECT_EQ(events.size(), 1u);
    c->enable_CheckFocus = true;
    world->SetFocus(true);
    EXPECT_EQ(events.size(), 2u);

    // Twelve real seconds would hold two repeats at normal speed, yet none may come while the
    // scale is 0. Once it is back at 1, 5.1 seconds are enough for exactly one.
    engine::Time::SetTimeScale(0);
    Seconds(12);
    EXPECT_EQ(events.size(), 2u);
    engine::Time::SetTimeScale(1);
    Seconds(5.1);
    EXPECT_EQ(events.size(), 3u);
}
