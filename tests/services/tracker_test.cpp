/*
 * Follows events, user properties and milestones from Tracker's static calls to the recording
 * cloud, social and attribution services. A post made on the main thread is delivered inside the
 * call, while one from another thread waits for the main thread's next frame. Delivery also
 * depends on a living tracker controller and on the Firebase flag, and the tests switch each off
 * in turn.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "AnalyticsTestWorld.h"
#include "framework/analytics/AnalyticsBridge.h"
#include "services/analytics/Feature_RATE_STATUS.h"
#include "services/analytics/Feature_SESSION_START.h"
#include "services/analytics/Tracker.h"

using namespace Analytics;

namespace {
// Records the thread each cloud call runs on.
class ThreadNotingCloud : public platform::analytics::FakeCloudAnalytics {
  public:
    void LogEvent(const std::string& name,
                  const std::vector<platform::analytics::Parameter>& parameters) override {
        // Noted before the base class records the call, so the list covers both kinds of call in
        // one sequence.
        threads.push_back(std::this_thread::get_id());
        FakeCloudAnalytics::LogEvent(name, parameters);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        threads.push_back(std::this_thread::get_id());
        FakeCloudAnalytics::SetUserProperty(name, value);
    }
    std::vector<std::thread::id> threads;
};

class TrackerTest : public AnalyticsTest {};
}  // namespace

TEST_F(TrackerTest, AMainThreadPostHasReachedTheFacadeWhenItReturns) {
    // No frame is stepped in this test, so each check passes only if the call itself delivered.
    Tracker::LogEvent(Feature_SESSION_START{});
    ASSERT_EQ(CloudEventNames(), (std::vector<std::string>{"session_start"}));
    EXPECT_TRUE(cloud->events[0].parameters.empty());
    Tracker::SetUserProperties(USER_PROPERTIES(USER_PROPERTIES_TYPE::user_type, "5"));
    EXPECT_EQ(cloud->userProperties, (std::vector<std::pair<std::string, std::string>>{{"user_type", "5"}}));
    Tracker::LogEventML(ML_EVENT_TYPE::fs_level_win_1);
    EXPECT_EQ(CloudEventNames().back(), "fs_level_win_1");
}

TEST_F(TrackerTest, PostsFromAnotherThreadArriveOnTheMainThreadInOrder) {
    // Replaces the recorder the fixture installed, so this test reads `fake` and not `cloud`.
    auto noting = std::make_unique<ThreadNotingCloud>();
    ThreadNotingCloud* fake = noting.get();
    platform::analytics::CloudAnalytics::Install(std::move(noting));

    std::thread worker([] {
        // Posts 50 rating events plus one milestone, 51 in all, and a property at i = 0, 10, 20,
        // 30 and 40, which makes five with "40" last.
        for (int i = 0; i < 50; ++i) {
            Feature_RATE_STATUS rate;
            rate.status_ratestar = std::to_string(i);
            Tracker::LogEvent(rate);
            if (i % 10 == 0)
                Tracker::SetUserProperties(
                    USER_PROPERTIES(USER_PROPERTIES_TYPE::session_start, std::to_string(i)));
            // Posted right after the rating event for 25. Ratings 0 to 25 take positions 0 to 25,
            // so the milestone lands at position 26.
            if (i == 25) Tracker::LogEventML(ML_EVENT_TYPE::fs_total_session_3);
        }
    });
    // All posts have been made once the join returns, and no frame has run since, so the empty
    // lists show that they are waiting.
    worker.join();
    EXPECT_TRUE(fake->events.empty());
    EXPECT_TRUE(fake->userProperties.empty());

    Frames(1);
    ASSERT_EQ(fake->events.size(), 51u);
    int expected = 0;
    for (size_t k = 0; k < fake->events.size(); ++k) {
        // Skipping the milestone leaves `expected` unchanged, so position 27 is compared with "26"
        // and the ratings still have to be gapless.
        if (k == 26) {
            EXPECT_EQ(fake->events[k].name, "fs_total_session_3");
            continue;
        }
        ASSERT_EQ(fake->events[k].parameters.size(), 1u);
        EXPECT_EQ(std::get<std::string>(fake->events[k].parameters[0].value), std::to_string(expected++));
    }
    EXPECT_EQ(fake->userProperties.size(), 5u);
    EXPECT_EQ(fake->userProperties.back().second, "40");
    for (std::thread::id id : fake->threads)
        EXPECT_EQ(id, std::this_thread::get_id());
    // The milestone reached the attribution SDK once, on the main thread too.
    EXPECT_EQ(AttributionTokens(), (std::vector<std::string>{"t3wd5h"}));
}

TEST_F(TrackerTest, MilestonesReachTheSocialSdkAndTheAttributionSdkOnlyWithAToken) {
    // This milestone has no attribution token, so only the cloud and social services receive it.
    // The one for session 5 has a token and reaches all three.
    Tracker::LogEventML(ML_EVENT_TYPE::fs_total_session_7);
    EXPECT_EQ(CloudEventNames(), (std::vector<std::string>{"fs_total_session_7"}));
    EXPECT_TRUE(cloud->events[0].parameters.empty());
    EXPECT_EQ(SocialEventNames(), (std::vector<std::string>{"fs_total_session_7"}));
    EXPECT_TRUE(attribution->events.empty());

    Tracker::LogEventML(ML_EVENT_TYPE::fs_total_session_5);
    EXPECT_EQ(CloudEventNames().back(), "fs_total_session_5");
    EXPECT_EQ(SocialEventNames().back(), "fs_total_session_5");
    EXPECT_EQ(AttributionTokens(), (std::vector<std::string>{"p7vq2k"}));
}

TEST_F(TrackerTest, UserPropertyWithAnEmptyValueSetsNothing) {
    engine::LogCapture log;
    Tracker::SetUserProperties(USER_PROPERTIES(USER_PROPERTIES_TYPE::user_type, ""));
    EXPECT_TRUE(cloud->userProperties.empty());
    // The call must end before it logs anything under that name, not just before it reaches the
    // cloud.
    EXPECT_FALSE(log.Contains("SetUserProperty"));
}

TEST_F(TrackerTest, WithoutATrackerControllerPostsAreDropped) {
    // `tracker` must not be used after this. The frame stepped below would deliver any post that
    // had been queued instead of dropped.
    world->DestroyImmediate(&tracker->gameObject());
    Tracker::LogEvent(Feature_SESSION_START{});
    Tracker::LogEventML(ML_EVENT_TYPE::fs_total_session_1);
    Tracker::SetUserProperties(USER_PROPERTIES(USER_PROPERTIES_TYPE::user_type, "2"));
    Frames(1);
    EXPECT_TRUE(cloud->events.empty());
    EXPECT_TRUE(cloud->userProperties.empty());
    EXPECT_TRUE(attribution->events.empty());
}

TEST_F(TrackerTest, BeforeTheCloudStartUpHasSucceededEventsAreLostNotQueued) {
    Firebase::SetIsInitialized(false);
    engine::LogCapture log;
    Tracker::LogEvent(Feature_SESSION_START{});
    EXPECT_TRUE(cloud->events.empty());
    EXPECT_TRUE(log.Contains("LogEvent: event_Name: session_start"));
    // Raising the flag and stepping two frames gives a held event the chance to arrive, so the
    // list staying empty shows that it was not kept.
    Firebase::SetIsInitialized(true);
    Frames(2);
    EXPECT_TRUE(cloud->events.empty());
}

TEST_F(TrackerTest, AFailingServiceIsLoggedByTheQueueAndLaterEventsStillGo) {
    // Makes one call fail. Both events are posted from a worker so that they run from the queue in
    // the next frame: the first throws and is logged, the second is recorded, leaving one event.
    cloud->throwNext = "service down";
    engine::LogCapture log;
    std::thread worker([] {
        Tracker::LogEvent(Feature_SESSION_START{});
        Tracker::LogEvent(Feature_SESSION_START{});
    });
    worker.join();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "service down"));
    EXPECT_EQ(cloud->events.size(), 1u);
}

TEST_F(TrackerTest, TheFrameworksUserPropertiesComeThroughTheBridge) {
    Tracker::InstallFrameworkBridge();
    MyManager::Analytics::AnalyticsBridge::SetUserProperty("user_type", "3");
    // A name with no matching property type is ignored, so only user_type is recorded.
    MyManager::Analytics::AnalyticsBridge::SetUserProperty("no_such_property", "1");
    // The sink is static, so it is cleared before the test ends. What was already recorded stays.
    MyManager::Analytics::AnalyticsBridge::SetUserPropertySink({});
    EXPECT_EQ(cloud->userProperties, (std::vector<std::pair<std::string, std::string>>{{"user_type", "3"}}));
}
