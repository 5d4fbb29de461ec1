/*
 * Drives the static GameAnalyticsManager calls and compares what reaches the cloud, crash and
 * attribution doubles with what is written to the log. The two are checked apart because a call
 * may be echoed in the log and still not be sent, for instance with a missing parameter or before
 * the start-up has ended. Firebase's initialized and initializing flags are shared state that
 * tests switch by hand. The last test moves time forward to step the awaitable forms through their
 * waits.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "AnalyticsTestWorld.h"
#include "engine/core/PlayerPrefs.h"
#include "services/analytics/InstallId.h"
#include "services/gameanalytics/GameAnalyticsManager.h"

using MyManager::GameAnalytics::GameAnalyticsManager;
using platform::analytics::Parameter;

namespace {
class GameAnalyticsManagerTest : public AnalyticsTest {};
}  // namespace

TEST_F(GameAnalyticsManagerTest, EmptyUserIdWithoutAnInstallIdSendsNotAvailable) {
    engine::LogCapture log;
    // Nothing has made an install id yet, and sending an empty user id does not make one: the
    // fallback is the text "n/a".
    GameAnalyticsManager::SetUserId("");
    EXPECT_EQ(cloud->userIds, (std::vector<std::string>{"n/a"}));
    EXPECT_TRUE(log.Contains("SetUserId: userId: n/a"));
}

TEST_F(GameAnalyticsManagerTest, TheInstallIdIsSentButNeverLogged) {
    engine::LogCapture log;
    std::string id = Analytics::InstallId::Get();
    // The id goes out by two routes, first as the fallback for an empty user id and then passed in
    // directly. Both must be masked in the log, so the masking has to go by the value and not by
    // the route.
    GameAnalyticsManager::SetUserId("");
    GameAnalyticsManager::SetUserId(id);
    EXPECT_EQ(cloud->userIds, (std::vector<std::string>{id, id}));
    EXPECT_EQ(log.Count("SetUserId: userId: (install id)"), 2);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
}

TEST_F(GameAnalyticsManagerTest, InstallIdIsRandomMadeOnceAndKept) {
    // Current just reads and may be empty, while Get makes the id on first use and returns the
    // stored one afterwards.
    EXPECT_EQ(Analytics::InstallId::Current(), "");
    std::string id = Analytics::InstallId::Get();
    // A UUID in text form is 32 hex digits and 4 hyphens, 36 characters. Index 14 follows 8
    // digits, a hyphen, 4 digits and a hyphen, and holds the version, where 4 means random.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[14], '4');
    EXPECT_EQ(Analytics::InstallId::Get(), id);
    // Kept across a restart of the game (the store is read again from disk).
    engine::PlayerPrefs::Load();
    EXPECT_EQ(Analytics::InstallId::Current(), id);
    // Make returns a fresh id without storing it: the SDK's identity on the next line is still the
    // first one.
    EXPECT_NE(Analytics::InstallId::Make(), id);
    EXPECT_EQ(platform::sdk::InstallIdentity::Get(), id);
}

TEST_F(GameAnalyticsManagerTest, UserPropertyNeedsBothTexts) {
    engine::LogCapture log;
    GameAnalyticsManager::SetUserProperty("user_type", "");
    GameAnalyticsManager::SetUserProperty("", "3");
    EXPECT_TRUE(cloud->userProperties.empty());
    // An incomplete pair is refused before the echo, so the log stays empty too, unlike a
    // parameter list with a missing entry, which is echoed but not sent.
    EXPECT_EQ(log.Lines().size(), 0u);
    GameAnalyticsManager::SetUserProperty("user_type", "3");
    EXPECT_EQ(cloud->userProperties.size(), 1u);
    EXPECT_TRUE(log.Contains("SetUserProperty: property_Name: user_type\nproperty: 3"));
}

TEST_F(GameAnalyticsManagerTest, AParameterListIsEchoedWithItsValuesAndNotSentWithAMissingEntry) {
    engine::LogCapture log;
    // One empty entry holds back the whole event rather than being left out, so no event arrives
    // with part of its parameters. The echo marks the gap as (missing).
    GameAnalyticsManager::LogEvent("ad_revenue_with_threshold", {Parameter("currency", "USD"), std::nullopt});
    EXPECT_TRUE(cloud->events.empty());
    EXPECT_TRUE(log.Contains(
        "LogEvent: event_Name: ad_revenue_with_threshold\nparameters: currency: USD, (missing)"));

    GameAnalyticsManager::LogEvent("ad_revenue_with_threshold",
                                   {Parameter("currency", "USD"), Parameter("value", 0.01)});
    ASSERT_EQ(cloud->events.size(), 1u);
    EXPECT_TRUE(log.Contains("parameters: currency: USD, value: 0.01"));
    EXPECT_EQ(log.Count("platform::analytics"), 0) << "values, never the list's type";
    EXPECT_EQ(cloud->events[0].parameters,
              (std::vector<Parameter>{Parameter("currency", "USD"), Parameter("value", 0.01)}));
}

TEST_F(GameAnalyticsManagerTest, SingleParameterFormsKeepTheirTypeAndEchoLocaleFreeNumbers) {
    engine::LogCapture log;
    GameAnalyticsManager::LogEvent("e", "p", 3);
    // 5000000000 is above 2147483647, the largest 32-bit int, so a form that narrowed the value
    // would fail both the parameter check and the echo check.
    GameAnalyticsManager::LogEvent("e", "p", int64_t{5000000000});
    GameAnalyticsManager::LogEvent("e", "p", 0.5);
    GameAnalyticsManager::LogEvent("e", "p", std::string("text"));
    GameAnalyticsManager::LogEvent("e", "p", std::string());
    GameAnalyticsManager::LogEvent("", "p", 1);
    // Six calls give four events: the empty text value and the empty event name are both refused.
    ASSERT_EQ(cloud->events.size(), 4u);
    EXPECT_EQ(cloud->events[0].parameters[0], Parameter("p", 3));
    EXPECT_EQ(cloud->events[1].parameters[0], Parameter("p", int64_t{5000000000}));
    EXPECT_EQ(cloud->events[2].parameters[0], Parameter("p", 0.5));
    EXPECT_EQ(cloud->events[3].parameters[0], Parameter("p", "text"));
    EXPECT_TRUE(log.Contains("LogEvent: event_Name: e\nparameters: p\nvalue: 0.5"));
    EXPECT_TRUE(log.Contains("value: 5000000000"));
}

TEST_F(GameAnalyticsManagerTest, ScreenViewsWaitForTheCloudStartUp) {
    Firebase::SetIsInitialized(false);
    engine::LogCapture log;
    GameAnalyticsManager::SetCurrentScreen("UiMainPanel");
    EXPECT_TRUE(cloud->events.empty());
    // The echo comes before the readiness check, so it appears although nothing was sent. The
    // class name is filled in by the manager, as the caller gave just the screen.
    EXPECT_TRUE(log.Contains("SetCurrentScreen: screenName: UiMainPanel\nclassName: ZorvikDesktopHost"));

    Firebase::SetIsInitialized(true);
    GameAnalyticsManager::SetCurrentScreen("UiShopPanel");
    // The one event is for UiShopPanel: the earlier UiMainPanel view was dropped, not queued until
    // the start-up ended.
    ASSERT_EQ(cloud->events.size(), 1u);
    EXPECT_EQ(cloud->events[0].name, "screen_view");
    EXPECT_EQ(cloud->events[0].parameters,
              (std::vector<Parameter>{Parameter("screen_name", "UiShopPanel"),
                                      Parameter("screen_class", "ZorvikDesktopHost")}));
}

TEST_F(GameAnalyticsManagerTest, ExceptionsAreAlwaysLoggedAndReportedOnceReady) {
    engine::LogCapture log;
    Firebase::SetIsInitialized(false);
    GameAnalyticsManager::LogException(std::runtime_error("link failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "link failed"));
    EXPECT_TRUE(crash->exceptions.empty());

    Firebase::SetIsInitialized(true);
    GameAnalyticsManager::LogException(std::invalid_argument("bad channel"));
    // A count of one shows that the exception logged before the start-up is not reported
    // afterwards. The report carries the readable type name beside the message.
    ASSERT_EQ(crash->exceptions.size(), 1u);
    EXPECT_EQ(crash->exceptions[0],
              (std::pair<std::string, std::string>{"std::invalid_argument", "bad channel"}));
    GameAnalyticsManager::LogCrash("breadcrumb");
    EXPECT_EQ(crash->messages, (std::vector<std::string>{"breadcrumb"}));
    EXPECT_TRUE(log.Contains("LogCrash: message: breadcrumb"));
}

TEST_F(GameAnalyticsManagerTest, AFailingServiceCallIsLoggedAndTheGameGoesOn) {
    engine::LogCapture log;
    // The double throws on its next call and then works again, so it is set anew before the second
    // failing call. The exception must end inside the manager, because callers in the game do not
    // catch it.
    cloud->throwNext = "quota";
    EXPECT_NO_THROW(GameAnalyticsManager::LogEvent("fs_level_win_1"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "quota"));
    cloud->throwNext = "quota";
    EXPECT_NO_THROW(GameAnalyticsManager::SetUserProperty("user_iap", "True"));
    GameAnalyticsManager::LogEvent("fs_level_win_5");
    // The last event gets through after two failures, and fs_level_win_1 is absent because a
    // failed send is not tried again.
    EXPECT_EQ(CloudEventNames(), (std::vector<std::string>{"fs_level_win_5"}));
}

TEST_F(GameAnalyticsManagerTest, AdjustFormsForwardByToken) {
    engine::LogCapture log;
    // Callers pass the event name; the manager looks up the token, and the attribution double sees
    // the token alone.
    GameAnalyticsManager::LogRevenue_Adjust("paid_ad_impression_with_threshold", "USD", 0.05);
    ASSERT_EQ(attribution->events.size(), 1u);
    EXPECT_EQ(attribution->events[0].token, "m2zt6k");
    ASSERT_TRUE(attribution->events[0].revenue);
    EXPECT_EQ(*attribution->events[0].revenue,
              (platform::attribution::AttributionEvent::Revenue{0.05, "USD"}));
    EXPECT_TRUE(log.Contains("LogEvent: event_Name: paid_ad_impression_with_threshold\n"));

    GameAnalyticsManager::LogEvent_Adjust("paid_ad_impression",
                                          std::map<std::string, std::string>{{"a", "1"}});
    GameAnalyticsManager::LogEvent_Adjust("paid_ad_impression",
                                          std::vector<std::pair<std::string, std::string>>{{"k", ""}});
    // Of the two calls above just the first adds an event, making two with the revenue one. The
    // second has an empty value for "k" and is not sent at all.
    ASSERT_EQ(attribution->events.size(), 2u);
    EXPECT_EQ(attribution->events[1].callbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"a", "1"}}));
}

TEST_F(GameAnalyticsManagerTest, AwaitableFormsWaitOutARunningStartUp) {
    using MyManager::Plugin::Firebase::FirebaseAnalyticsController;
    Firebase::SetIsInitialized(false);
    Firebase::SetIsInitializing(true);
    FirebaseAnalyticsController::TLogEvent("fs_level_win_1").Detach();
    FirebaseAnalyticsController::TSetUserId("id-1").Detach();
    Seconds(0.5);
    EXPECT_TRUE(cloud->events.empty());

    // The start-up has not ended after 1 s: the event (one wait only) is dropped, the user id waits on.
    Seconds(0.6);
    EXPECT_TRUE(cloud->events.empty());
    EXPECT_TRUE(cloud->userIds.empty());
    Firebase::SetIsInitializing(false);
    Firebase::SetIsInitialized(true);
    // The checks fall about 1 s apart. At 1 s the start-up is still running, so the user id waits
    // again; the check at about 2 s, within the 2.2 s passed by now, finds it done and sends the
    // id.
    Seconds(1.1);
    EXPECT_TRUE(cloud->events.empty());
    EXPECT_EQ(cloud->userIds, (std::vector<std::string>{"id-1"}));

    // Once up, they act at once.
    FirebaseAnalyticsController::TLogEvent("fs_level_win_5", "p", std::string("v")).Detach();
    FirebaseAnalyticsController::IESetCurrentScreen("UiMainPanel", "Host").Detach();
    EXPECT_EQ(CloudEventNames(), (std::vector<std::string>{"fs_level_win_5", "screen_view"}));
}
