/*
 * Checks when FacebookManager lets app events through to the social SDK and when it drops them.
 * The `social` double records start-ups, activations and events; each test sets its switches,
 * makes a manager and calls LateStart, which starts or activates the SDK. With completeInitAtOnce
 * off, the SDK's answer is held in pendingInit and run by hand, so the state before and after it
 * can be checked apart.
 */
#include <gtest/gtest.h>

#include "AnalyticsTestWorld.h"
#include "services/gameanalytics/GameAnalyticsManager.h"

using MyManager::GameAnalytics::GameAnalyticsManager;
using MyManager::Plugin::Face::FacebookManager;

namespace {
// Starts without a social manager; each test makes its own.
class FacebookManagerTest : public AnalyticsTest {
  protected:
    // The base set-up brings its own manager, which is destroyed before the counters are zeroed,
    // so later counts come from the manager a test makes itself. Clearing `initialized` makes the
    // SDK look not yet started.
    void SetUp() override {
        AnalyticsTest::SetUp();
        world->DestroyImmediate(&facebook->gameObject());
        social->initCalls = 0;
        social->activations = 0;
        social->initialized = false;
    }
    // The switch is set before the manager starts: the caller runs LateStart itself, so isEnable
    // already has its value by then.
    FacebookManager* Make(bool enabled) {
        auto* m = world->CreateGameObject("FacebookManager2")->AddComponent<FacebookManager>();
        m->isEnable = enabled;
        return m;
    }
};
}  // namespace

TEST_F(FacebookManagerTest, SwitchedOffMakesNoSdkCallAndDropsAppEvents) {
    FacebookManager* m = Make(false);
    m->LateStart();
    EXPECT_EQ(social->initCalls, 0);
    EXPECT_EQ(social->activations, 0);
    GameAnalyticsManager::LogEvent_Facebook("fs_level_win_1");
    EXPECT_TRUE(social->appEvents.empty());
}

TEST_F(FacebookManagerTest, AnSdkAlreadyUpIsActivatedNotStartedAgain) {
    social->initialized = true;
    social->loggedIn = true;
    social->userId = "fb-7";
    social->permissions = {"public_profile"};
    engine::LogCapture log;
    FacebookManager* m = Make(true);
    m->LateStart();
    EXPECT_EQ(social->initCalls, 0);
    EXPECT_EQ(social->activations, 1);
    EXPECT_TRUE(m->IsInitialized());
    EXPECT_TRUE(m->IsLogin());
    EXPECT_EQ(m->User_Id(), "fb-7");
    // Identifiers and permissions reach the log at debug level only, cut short.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, std::string(FacebookManager::kPermission) + "publ..."));
    EXPECT_FALSE(log.Contains("public_profile"));
    EXPECT_FALSE(log.Contains("fb-7"));
}

TEST_F(FacebookManagerTest, AppEventsWaitForAStartUpThatSucceeds) {
    social->completeInitAtOnce = false;
    FacebookManager* m = Make(true);
    m->LateStart();
    EXPECT_EQ(social->initCalls, 1);
    FacebookManager::LogEvent("fs_total_session_1");
    EXPECT_TRUE(social->appEvents.empty());

    social->pendingInit();
    EXPECT_TRUE(m->IsInitialized());
    EXPECT_EQ(social->activations, 1);
    FacebookManager::LogEvent("fs_total_session_1");
    FacebookManager::LogEvent("fs_total_session_2", 2.5f);
    FacebookManager::LogEvent("");
    // Four named or unnamed calls give two events: the one made before the answer is not kept for
    // later, and the empty name is refused even with the SDK up.
    ASSERT_EQ(social->appEvents.size(), 2u);
    EXPECT_EQ(social->appEvents[1],
              (std::pair<std::string, std::optional<float>>{"fs_total_session_2", 2.5f}));
}

TEST_F(FacebookManagerTest, AFailedStartUpIsLoggedAndDropsEverything) {
    social->initSucceeds = false;
    engine::LogCapture log;
    FacebookManager* m = Make(true);
    m->LateStart();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, FacebookManager::kInitFailed));
    EXPECT_FALSE(m->IsInitialized());
    FacebookManager::LogEvent("fs_total_session_1");
    EXPECT_TRUE(social->appEvents.empty());
}

TEST_F(FacebookManagerTest, ALateAnswerAfterTheManagerIsGoneDoesNothing) {
    social->completeInitAtOnce = false;
    FacebookManager* m = Make(true);
    m->LateStart();
    world->DestroyImmediate(&m->gameObject());
    // The held answer outlives the object that asked for it, so running it must neither activate
    // the SDK nor touch the destroyed manager.
    social->pendingInit();
    EXPECT_EQ(social->activations, 0);
}

TEST_F(FacebookManagerTest, TheAwaitableAppEventWaitsOnceForTheSdk) {
    social->completeInitAtOnce = false;
    FacebookManager* m = Make(true);
    m->LateStart();
    FacebookManager::TLogEvent("fs_total_session_1").Detach();
    Seconds(0.5);
    social->pendingInit();
    // The SDK came up at 0.5 s, yet the event is still held: the wait runs to its end before
    // looking again, and that end falls before 1.1 s.
    EXPECT_TRUE(social->appEvents.empty());
    Seconds(0.6);
    ASSERT_EQ(social->appEvents.size(), 1u);
    // With the SDK up there is no wait, so the event is recorded before the call returns and no
    // time has to pass.
    FacebookManager::TLogEvent("fs_total_session_2").Detach();
    EXPECT_EQ(social->appEvents.size(), 2u);
}
