/*
 * Sends tracker calls through the local services instead of the fakes and checks the JSON lines
 * they leave in the data folder. The first test reads the analytics and attribution files
 * directly, while the second adds an SdkPump and compares the lines accepted by a loopback
 * collector with the file. Both must call UseLocalServices before the first event, since it swaps
 * the services and rebuilds the Facebook manager.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <sstream>
#include <thread>

#include "AnalyticsTestWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "platform/analytics/LocalCloudAnalytics.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/collector/CollectorSettings.h"
#include "platform/sdk/SdkPump.h"
#include "platform/social/LocalSocialSdk.h"
#include "services/analytics/Feature_LEVEL_STATUS.h"
#include "services/analytics/InstallId.h"
#include "services/analytics/LevelEvents.h"
#include "services/analytics/Tracker.h"
#include "services/gameanalytics/GameAnalyticsManager.h"
#include "support/LoopbackCollector.h"

using namespace Analytics;
using nlohmann::json;

namespace {
// The game's analytics through the desktop stand-ins, as a real run writes them.
class AnalyticsFilesTest : public AnalyticsTest {
  protected:
    // Replaces three of the four fakes; the crash fake stays. Afterwards the inherited cloud,
    // social, attribution and facebook pointers must not be used.
    void UseLocalServices() {
        platform::collector::EventSink::ResetShared();
        platform::analytics::CloudAnalytics::Install(
            std::make_unique<platform::analytics::LocalCloudAnalytics>());
        platform::social::SocialSdk::Install(std::make_unique<platform::social::LocalSocialSdk>());
        platform::attribution::AttributionSdk::Install(
            std::make_unique<platform::attribution::LocalAttributionSdk>());
        // The first manager was started while the fake social service was installed, so it is
        // destroyed and a new one is started against the local service.
        world->DestroyImmediate(&facebook->gameObject());
        world->CreateGameObject("FacebookManager2")
            ->AddComponent<MyManager::Plugin::Face::FacebookManager>()
            ->LateStart();
    }
    // A missing file gives an empty list, so the callers' size checks report it. A final newline
    // adds no entry: "a\nb\n" is read as two lines.
    std::vector<json> Lines(const std::string& file) const {
        std::vector<json> out;
        auto text = engine::Files::ReadAll(dataDir + "/" + file);
        if (!text) return out;
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line)) {
            // The false argument turns parse exceptions off. A malformed line yields a discarded
            // value, which fails the test but still counts as a line.
            json parsed = json::parse(line, nullptr, false);
            EXPECT_FALSE(parsed.is_discarded()) << line;
            out.push_back(parsed);
        }
        return out;
    }
};
}  // namespace

TEST_F(AnalyticsFilesTest, EventsMilestonesAndAttributionBecomeWellFormedLines) {
    UseLocalServices();
    std::string id = InstallId::Get();
    MyManager::GameAnalytics::GameAnalyticsManager::SetUserId(id);
    // Set before the level event so that the event's line already carries the property.
    Tracker::SetUserProperties(USER_PROPERTIES(USER_PROPERTIES_TYPE::unlock_level, "4"));
    LevelReport report;
    report.level = "4";
    report.playCount = 1;
    Tracker::LogEvent(LevelEvents::Start<Feature_LEVEL_STATUS>(report));
    Tracker::LogEventML(ML_EVENT_TYPE::fs_total_session_2);

    auto analytics = Lines("analytics.jsonl");
    // The level event gives one line and the milestone gives two, one for analytics and one for
    // social: 1 + 2 = 3.
    ASSERT_EQ(analytics.size(), 3u);
    EXPECT_EQ(analytics[0]["name"], "level_status");
    EXPECT_EQ(analytics[0]["install_id"], id);
    EXPECT_EQ(analytics[0]["parameters"],
              (json{{"action_type", "_start"}, {"level", "4"}, {"number_time_play", "1"}}));
    EXPECT_EQ(analytics[0]["user_properties"], (json{{"unlock_level", "4"}}));
    EXPECT_EQ(analytics[1]["name"], "fs_total_session_2");
    EXPECT_EQ(analytics[1]["service"], "analytics");
    EXPECT_EQ(analytics[2]["name"], "fs_total_session_2");
    EXPECT_EQ(analytics[2]["service"], "social");
    EXPECT_EQ(analytics[2]["install_id"], id);
    for (const json& line : analytics)
        EXPECT_TRUE(line["time"].is_string());

    auto attribution = Lines("attribution.jsonl");
    // Only the milestone reaches attribution; the level event adds no line there.
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["name"], "f1wn9r");
    EXPECT_EQ(attribution[0]["install_id"], id);
}

TEST_F(AnalyticsFilesTest, TheSdkPumpPostsTheLinesToAConfiguredCollector) {
    // Goes online for this test only. The destructor restores offline mode even when an assertion
    // returns early, and as the first local it is destroyed last, after the server.
    struct OnlineForTest {
        OnlineForTest() { engine::Application::SetOffline(false); }
        ~OnlineForTest() { engine::Application::SetOffline(true); }
    } online;
    LoopbackCollector server;
    // Stored before UseLocalServices resets the shared sink, so whatever is built after that finds
    // the address in place.
    engine::PlayerPrefs::SetString(platform::collector::CollectorSettings::PreferenceKey("analytics"),
                                   server.Url());
    UseLocalServices();
    world->CreateGameObject("SdkPump")->AddComponent<platform::sdk::SdkPump>();

    Tracker::LogEventML(ML_EVENT_TYPE::fs_level_win_1);
    // Up to ten seconds of real time are allowed. The loop ends as soon as two lines have arrived,
    // and on a timeout the size check below fails.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.AcceptedLines().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        // The short real sleep leaves the collector time to work between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto posted = server.AcceptedLines();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(json::parse(posted[0])["service"], "analytics");
    EXPECT_EQ(json::parse(posted[1])["service"], "social");
    // What was posted is what the file holds.
    auto file = Lines("analytics.jsonl");
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(json::parse(posted[0]), file[0]);
}
