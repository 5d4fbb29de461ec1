/*
 * Drives remote config against a small HTTP server on the loopback address whose status, body and
 * headers each test sets. A fetch only stores new values, and reads change after activation, so
 * most tests fetch, activate and then read. Time comes from a field of the fixture, so throttling
 * is tested without waiting. Cached values and the throttle end live in the data folder, and
 * building a second instance there plays a restart.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/remote/LocalRemoteConfig.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

#ifdef ZORVIK_HAVE_HTTPLIB
#include <chrono>
#include <thread>

using platform::cloud::CloudSettings;
using platform::remote::FetchFailureReason;
using platform::remote::FetchTaskState;
using platform::remote::LastFetchStatus;
using platform::remote::LocalRemoteConfig;

namespace {
// A back-end on 127.0.0.1 whose answer each test picks.
class RemoteConfigTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Application::SetOffline(false);
        // The handler reads the fields when a request arrives, so a test can change the answer
        // between two fetches. The hit counter is atomic because the server answers on another
        // thread.
        server.server().Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = status;
            if (!retryAfter.empty()) res.set_header("Retry-After", retryAfter);
            res.set_content(body, "application/json");
        });
    }
    void TearDown() override {
        // The flag outlives the test, and one test here switches it to offline.
        engine::Application::SetOffline(false);
        WorldTest::TearDown();
    }
    CloudSettings Settings(const std::string& url) const {
        CloudSettings s;
        s.remoteConfigUrl = url;
        s.allowInsecureLoopback = true;
        // One second is far below the ten that Fetch waits, so a silent server ends in the
        // config's own time-out and not in the helper's.
        s.remoteConfigTimeoutSeconds = 1;
        return s;
    }
    std::unique_ptr<LocalRemoteConfig> Make(const std::string& url) {
        // Reads the fixture's clock at each call, so advancing nowMs also moves time for instances
        // already built.
        return std::make_unique<LocalRemoteConfig>(Settings(url), [this] { return nowMs; });
    }
    // Runs one fetch to its end; the state it ended with.
    static FetchTaskState Fetch(LocalRemoteConfig& config) {
        std::optional<FetchTaskState> ended;
        config.FetchAsync(0, [&](FetchTaskState s) { ended = s; });
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ended && std::chrono::steady_clock::now() < limit) {
            config.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(ended.has_value());
        // If no callback came in time, this gives Canceled, a state that no test here expects, so
        // the caller's check fails as well.
        return ended.value_or(FetchTaskState::Canceled);
    }
    static void Activate(LocalRemoteConfig& config) {
        config.ActivateAsync({});
        // One Update has to be enough: the tests read the values straight after this.
        config.Update();
    }

    LoopbackServer server;
    std::atomic<int> hits{0};
    int status = 200;
    // One string, one nested object and one number, to cover each way a value is turned into text.
    std::string body = R"({"Theme_UnlockLevel":"12","Firebase_Remote_Data":{"version":"2"},"n":7})";
    std::string retryAfter;
    int64_t nowMs = 1'000'000;
};
}  // namespace

TEST_F(RemoteConfigTest, FetchedValuesServeOnlyOnceActivatedAndSurviveARestart) {
    auto config = Make(server.Url("/config"));
    EXPECT_EQ(Fetch(*config), FetchTaskState::RanToCompletion);
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config->Info().fetchTime, nowMs);
    EXPECT_EQ(config->GetValue("Theme_UnlockLevel"), "") << "not active before activation";
    Activate(*config);
    EXPECT_EQ(config->GetValue("Theme_UnlockLevel"), "12");
    // Nested values and numbers arrive as their JSON text.
    EXPECT_EQ(config->GetValue("Firebase_Remote_Data"), R"({"version":"2"})");
    EXPECT_EQ(config->GetValue("n"), "7");

    // No fetch or activation happens on this instance, so the value can come only from the cache.
    auto again = Make(server.Url("/config"));
    EXPECT_EQ(again->GetValue("Theme_UnlockLevel"), "12") << "active values are cached in the data folder";
}

TEST_F(RemoteConfigTest, FailedAnswersKeepTheLastValues) {
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    // The 500 comes with a valid object, so only its status can fail it; the other two come with
    // 200, so only their bodies can.
    const Case cases[] = {
        {"server error", 500, "{}"},
        {"not JSON", 200, "<html>garbage"},
        {"JSON but not an object", 200, "[1,2,3]"},
    };
    auto config = Make(server.Url("/config"));
    // A good fetch first, so that there is a last value, "12", to keep.
    Fetch(*config);
    Activate(*config);
    for (const Case& c : cases) {
        status = c.status;
        body = c.body;
        // A new capture for each case, so an earlier warning cannot satisfy a later check.
        engine::LogCapture log;
        EXPECT_EQ(Fetch(*config), FetchTaskState::Faulted) << c.name;
        EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Failure) << c.name;
        EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Error) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Remote config")) << c.name;
        // Activating after a failed fetch must not swap in an empty set.
        Activate(*config);
        EXPECT_EQ(config->GetValue("Theme_UnlockLevel"), "12") << c.name;
    }
}

TEST_F(RemoteConfigTest, AThrottledAnswerBlocksFetchesUntilItsEndWithoutAsking) {
    status = 429;
    retryAfter = "120";
    auto config = Make(server.Url("/config"));
    EXPECT_EQ(Fetch(*config), FetchTaskState::Faulted);
    EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The header counts seconds and the clock milliseconds: 1,000,000 + 120 * 1000 = 1,120,000.
    EXPECT_EQ(config->Info().throttledEndTime, nowMs + 120'000);
    EXPECT_EQ(hits, 1);

    // The server would now succeed, so the failure at 1,060,000 can come only from the remembered
    // end time.
    status = 200;
    nowMs += 60'000;
    EXPECT_EQ(Fetch(*config), FetchTaskState::Faulted);
    EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(hits, 1) << "a throttled fetch sends nothing";
    // The clock has moved by 60,000, so this is the same end as before, 1,120,000, read by a new
    // instance that has fetched nothing.
    EXPECT_EQ(Make(server.Url("/config"))->Info().throttledEndTime, nowMs + 60'000) << "kept across restarts";

    // 1,121,000 is just past the end, so the request goes out and the hits reach 2.
    nowMs += 61'000;
    EXPECT_EQ(Fetch(*config), FetchTaskState::RanToCompletion);
    EXPECT_EQ(hits, 2);
}

TEST_F(RemoteConfigTest, AServerThatNeverAnswersTimesOut) {
    SilentServer silent;
    auto config = Make(silent.Url("/config"));
    EXPECT_EQ(Fetch(*config), FetchTaskState::Faulted);
    EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Error);
}

TEST_F(RemoteConfigTest, OfflineNothingIsAsked) {
    engine::Application::SetOffline(true);
    auto config = Make(server.Url("/config"));
    EXPECT_EQ(Fetch(*config), FetchTaskState::Faulted);
    // The server is up and would answer, so zero hits shows that no request was made.
    EXPECT_EQ(hits, 0);
}

TEST_F(RemoteConfigTest, WithoutAnEndpointTheLocalFileServes) {
    auto config = Make("");
    EXPECT_EQ(Fetch(*config), FetchTaskState::Faulted) << "no endpoint and no file";
    // Written after the config was built, so the file has to be read at each fetch and not only at
    // construction.
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir + "/" + LocalRemoteConfig::kLocalFile,
                                           R"({"DailyChallenge_UnlockLevel":"30"})"));
    EXPECT_EQ(Fetch(*config), FetchTaskState::RanToCompletion);
    Activate(*config);
    EXPECT_EQ(config->GetValue("DailyChallenge_UnlockLevel"), "30");
    EXPECT_EQ(hits, 0);
}

TEST_F(RemoteConfigTest, ADamagedCacheStartsEmpty) {
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir + "/" + LocalRemoteConfig::kCacheFile, "{\"active\": 3"));
    engine::LogCapture log;
    // The cache is read in the constructor, so the log capture comes first.
    auto config = Make(server.Url("/config"));
    EXPECT_TRUE(log.Contains(LocalRemoteConfig::kBadCache));
    EXPECT_EQ(config->GetValue("Theme_UnlockLevel"), "");
    // A damaged cache costs the old values only; fetching still works.
    EXPECT_EQ(Fetch(*config), FetchTaskState::RanToCompletion);
}
#endif
