/*
 * Checks the JSON lines that analytics, social, attribution and crash reporting leave on disk, and
 * how the outbox repairs its file. Each service writes through a sink, which stamps the line with
 * the fixture's clock and appends it to a file named after the sink's stem. The tests then read
 * that file back and parse it line by line. Services given the same sink share one file, in the
 * order of the calls.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/analytics/LocalCloudAnalytics.h"
#include "platform/analytics/LocalCrashReporter.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/collector/EventOutbox.h"
#include "platform/collector/EventSink.h"
#include "platform/sdk/InstallIdentity.h"
#include "platform/social/LocalSocialSdk.h"
#include "support/TestWorld.h"

using nlohmann::ordered_json;
using platform::analytics::Parameter;
using platform::collector::EventOutbox;
using platform::collector::EventSink;

namespace {
class LocalServicesTest : public WorldTest {
  protected:
    void TearDown() override {
        // The install id is static state that outlives the test, so it is cleared here to keep it
        // from reaching the next one.
        platform::sdk::InstallIdentity::Set("");
        WorldTest::TearDown();
    }
    std::shared_ptr<EventSink> Sink(const std::string& stem) {
        // The clock steps one millisecond before each reading, so times are distinct and
        // predictable: the first reading ends in .001, not .000. Sinks made by one test share the
        // counter.
        return std::make_shared<EventSink>(stem, platform::collector::CollectorSettings{},
                                           [this] { return ++millis; });
    }
    // Every line of a file, parsed; a line that does not parse fails the test.
    std::vector<ordered_json> Lines(const std::string& file) const {
        std::vector<ordered_json> out;
        auto text = engine::Files::ReadAll(dataDir + "/" + file);
        // A missing file counts as no lines, so the size check in the test reports it.
        if (!text) return out;
        std::istringstream in(*text);
        std::string line;
        while (std::getline(in, line)) {
            // Parsing without exceptions lets the failure show the broken line, and the loop goes
            // on to the rest.
            ordered_json json = ordered_json::parse(line, nullptr, false);
            EXPECT_FALSE(json.is_discarded()) << line;
            out.push_back(json);
        }
        return out;
    }
    int64_t millis = 1717243200000;  // 2024-06-01T12:00:00.000Z
};
}  // namespace

TEST_F(LocalServicesTest, CloudAnalyticsWritesOneLinePerEventWithPropertiesAndId) {
    platform::sdk::InstallIdentity::Set("install-1");
    platform::analytics::LocalCloudAnalytics cloud(Sink("analytics"));
    cloud.LogEvent("session_start", {});
    cloud.SetUserProperty("user_type", "2");
    cloud.SetUserId("user-9");
    cloud.LogEvent("ad_revenue_with_threshold",
                   {Parameter("currency", "USD"), Parameter("value", 0.25), Parameter("count", 3)});
    // From here on events are dropped, not held back, so the file ends with two lines instead of
    // three.
    cloud.SetAnalyticsCollectionEnabled(false);
    cloud.LogEvent("dropped", {});

    auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the whole text pins the order of the keys as well as their values. The properties
    // are empty because user_type was set only after this event.
    EXPECT_EQ(lines[0].dump(),
              R"({"time":"2024-06-01T12:00:00.001Z","install_id":"install-1","service":"analytics",)"
              R"("name":"session_start","parameters":{},"user_properties":{}})");
    // A user id takes the place of the install id in later lines; the line already written keeps
    // "install-1".
    EXPECT_EQ(lines[1]["install_id"], "user-9");
    EXPECT_EQ(lines[1]["parameters"].dump(), R"({"currency":"USD","value":0.25,"count":3})");
    EXPECT_EQ(lines[1]["user_properties"].dump(), R"({"user_type":"2"})");
}

TEST_F(LocalServicesTest, SocialEventsShareTheAnalyticsFileAndAttributionHasItsOwn) {
    // One sink for two services, so their lines interleave: the cloud event first, then the two
    // social ones.
    auto analytics = Sink("analytics");
    platform::analytics::LocalCloudAnalytics cloud(analytics);
    platform::social::LocalSocialSdk social(analytics);
    platform::attribution::LocalAttributionSdk attribution(Sink("attribution"));

    bool started = false;
    social.Init([&] { started = true; }, {});
    // Checked straight after Init, so the callback has to run before Init returns.
    EXPECT_TRUE(started);
    EXPECT_TRUE(social.IsInitialized());
    cloud.LogEvent("fs_total_session_1", {});
    social.LogAppEvent("fs_total_session_1", std::nullopt);
    social.LogAppEvent("purchase", 1.5f);

    platform::attribution::AttributionEvent event("z1kf6c");
    event.AddCallbackParameter("k", "v");
    attribution.TrackEvent(event);
    platform::attribution::AttributionEvent revenue("m2zt6k");
    revenue.SetRevenue(0.05, "USD");
    attribution.TrackEvent(revenue);
    attribution.TrackAdRevenue({"admob_sdk", 0.002, "usd", "unit-1", "Banner"});

    auto a = Lines("analytics.jsonl");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0]["service"], "analytics");
    EXPECT_EQ(a[1]["service"], "social");
    EXPECT_EQ(a[1]["name"], "fs_total_session_1");
    // An event without a value has no such key at all, not a null.
    EXPECT_FALSE(a[1].contains("value"));
    // 1.5 is exact in both float and double, so the comparison holds; a value such as 0.1f would
    // differ after widening.
    EXPECT_EQ(a[2]["value"], 1.5);

    auto t = Lines("attribution.jsonl");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]["name"], "z1kf6c");
    EXPECT_EQ(t[0]["parameters"].dump(), R"({"k":"v"})");
    EXPECT_EQ(t[1]["revenue"].dump(), R"({"amount":0.05,"currency":"USD"})");
    EXPECT_EQ(t[2]["name"], "ad_revenue");
    EXPECT_EQ(t[2]["parameters"]["ad_revenue_placement"], "Banner");
    EXPECT_EQ(attribution.GetAttribution()->network, "Organic");
}

TEST_F(LocalServicesTest, BrokenTextFromOutsideStillMakesAValidLine) {
    platform::analytics::LocalCloudAnalytics cloud(Sink("analytics"));
    cloud.LogEvent("ad_status",
                   {Parameter("status_fail_reason", std::string("bad \xff\xfe bytes \"quoted\"\n"))});
    auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0]["parameters"]["status_fail_reason"].get<std::string>().find("\"quoted\""),
              std::string::npos);
}

TEST_F(LocalServicesTest, CrashReportsGoToTheirOwnFile) {
    platform::analytics::LocalCrashReporter reporter(Sink("crash_reports"));
    reporter.RecordException("std::runtime_error", "boom");
    reporter.Log("opened shop");
    auto lines = Lines("crash_reports.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "non_fatal");
    EXPECT_EQ(lines[0]["message"], "boom");
    EXPECT_EQ(lines[1]["kind"], "log");
}

TEST_F(LocalServicesTest, TimesAreUtcWithMilliseconds) {
    EXPECT_EQ(EventSink::FormatTime(0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(EventSink::FormatTime(1717243200123), "2024-06-01T12:00:00.123Z");
    // Times before 1970 have to round down: -1 ms is second -1 plus 999 ms, where plain division
    // would give second 0 and a remainder of -1.
    EXPECT_EQ(EventSink::FormatTime(-1), "1969-12-31T23:59:59.999Z");
}

TEST_F(LocalServicesTest, ADamagedOutboxLineIsSkippedAndLogged) {
    std::string path = dataDir + "/analytics.outbox.jsonl";
    // Line b lacks its closing brace and an empty line follows it; only a and c are whole.
    engine::Files::WriteAtomic(path, "{\"name\":\"a\"}\n{\"name\":\"b\"\n\n{\"name\":\"c\"}\n");
    engine::LogCapture log;
    // The constructor reads and repairs the file, so the log capture has to exist before it.
    EventOutbox outbox(path);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, EventOutbox::kDamagedLines));
    // Asking for 10 when 2 are held gives those 2, oldest first, and removes nothing.
    EXPECT_EQ(outbox.Front(10), (std::vector<std::string>{"{\"name\":\"a\"}", "{\"name\":\"c\"}"}));
    // The file no longer holds the damaged line.
    EXPECT_EQ(*engine::Files::ReadAll(path), "{\"name\":\"a\"}\n{\"name\":\"c\"}\n");
    outbox.Push("{\"name\":\"d\"}");
    // The queue is a, c, d at this point; dropping two from the front leaves d, and the file
    // follows at once.
    outbox.DropFront(2);
    EXPECT_EQ(*engine::Files::ReadAll(path), "{\"name\":\"d\"}\n");
}
