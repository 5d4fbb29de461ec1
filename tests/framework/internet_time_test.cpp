/*
 * Checks how the clock component gets its time from the "Date" header of a web server and what it
 * holds when that fails. The fixture pins the device clock and zone and runs a loopback server
 * whose status and header each test chooses. A test makes the component, runs a frame to start the
 * fetch and pumps the world until the check has ended. After that, time is the held value plus the
 * engine's real time, whether it came from the server or the device. The parser is tested
 * separately and needs no server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/networking/CheckNetworking.h"
#include "framework/networking/CheckRealTime.h"
#include "support/DeviceClock.h"
#include "support/LoopbackServer.h"
#include "support/Pump.h"
#include "support/TestWorld.h"

using MyManager::DateTime;
using MyManager::Networking::CheckNetworking;
using MyManager::Networking::CheckRealTime;

TEST(HttpDateTest, OnlyTheExactGmtFormWithItsTrueWeekdayParses) {
    auto parsed = CheckRealTime::ParseHttpDate("Thu, 24 Dec 2026 09:05:00 GMT");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, DateTime::FromParts(2026, 12, 24, 9, 5, 0));
    // Each string breaks the form in some way: a wrong weekday, a numeric zone, a lower-case
    // month, a one-digit day, a day that February lacks, hour 24, a trailing space or a full
    // weekday name. The match has to cover the whole string, with no trimming.
    for (const char* bad :
         {"Fri, 24 Dec 2026 09:05:00 GMT", "Thu, 24 Dec 2026 09:05:00 +0000", "Thu, 24 dec 2026 09:05:00 GMT",
          "Thu, 4 Dec 2026 09:05:00 GMT", "Sat, 31 Feb 2026 09:05:00 GMT", "Thu, 24 Dec 2026 24:00:00 GMT",
          "Thu, 24 Dec 2026 09:05:00 GMT ", "Thursday, 24 Dec 2026 09:05:00 GMT", "", "garbage"})
        EXPECT_FALSE(CheckRealTime::ParseHttpDate(bad)) << bad;
}

#ifdef ZORVIK_HAVE_HTTPLIB
namespace {
// Four days before the server's date, so a result shows at once which of the two clocks it came
// from.
const DateTime kDevice = DateTime::FromParts(2026, 12, 20, 10, 0, 0);
const char* kGoodDate = "Thu, 24 Dec 2026 09:05:00 GMT";

class InternetTimeTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Application::SetOffline(false);
        // The handler runs on a server thread while the test changes the answer on its own, hence
        // the lock around `status` and `date` and the atomic counter.
        server.server().Get("/", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            std::lock_guard lock(mutex);
            res.status = status;
            // An empty `date` leaves the header out altogether, which is how a test scripts a
            // reply without one.
            if (!date.empty()) res.set_header("Date", date);
            // A different zone in "Expires" must not move the local time.
            res.set_header("Expires", "Thu, 24 Dec 2026 09:05:00 +0500");
            res.set_content("<html></html>", "text/html");
        });
    }
    void TearDown() override {
        engine::Application::SetOffline(true);
        WorldTest::TearDown();
    }
    void Answer(int code, std::string header) {
        std::lock_guard lock(mutex);
        status = code;
        date = std::move(header);
    }
    // Settings are written before the caller runs the first frame, since the fetch that starts
    // there reads them. The loopback switch is needed because the test server is not an outside
    // HTTPS host.
    CheckRealTime* Make(const std::string& url, int timeOut = 60) {
        auto* c = world->CreateGameObject("CheckRealTime")->AddComponent<CheckRealTime>();
        c->settings.host_URL = url;
        c->settings.allowInsecureLoopback = true;
        c->check_TimeOut = timeOut;
        return c;
    }
    // False means that the pump gave up while the check was still running, so callers assert the
    // result before they read any time.
    bool Settle(CheckRealTime* c) {
        return PumpUntil(*world, [c] { return !c->is_Checking(); });
    }

    // In this POSIX form the sign counts westward, so -2 means two hours ahead of UTC, and 10:00
    // UTC reads as 12:00 locally.
    DeviceClock clock{kDevice, "XST-2"};  // the device is two hours east of Greenwich
    LoopbackServer server;
    std::atomic<int> hits{0};
    std::mutex mutex;
    int status = 200;
    std::string date = kGoodDate;
};
}  // namespace

TEST_F(InternetTimeTest, TheDateHeaderGivesUniversalAndDeviceLocalTime) {
    engine::LogCapture log;
    auto* c = Make(server.Url("/"));
    Frames(1);
    ASSERT_TRUE(Settle(c));
    EXPECT_FALSE(c->isOfflineTime());
    EXPECT_EQ(c->time_UTC(), DateTime::FromParts(2026, 12, 24, 9, 5, 0));
    // 09:05 UTC plus the two hours of the device zone. The five-hour offset in "Expires" would
    // have given 14:05.
    EXPECT_EQ(c->time_Local(), DateTime::FromParts(2026, 12, 24, 11, 5, 0));
    EXPECT_TRUE(log.Contains(std::string(CheckRealTime::kInternetUtc) + "2026-12-24 09:05:00"));
    EXPECT_TRUE(log.Contains(std::string(CheckRealTime::kInternetLocal) + "2026-12-24 11:05:00"));

    // From then on the engine's real time is added; the device clock no longer matters.
    clock.AddHours(48);
    Seconds(10);
    EXPECT_EQ(CheckRealTime::GetDateTime_UTC().Ticks() - c->time_UTC().Ticks(),
              10 * DateTime::TicksPerSecond);
    EXPECT_EQ(CheckRealTime::GetDateTime_Local().Ticks() - c->time_Local().Ticks(),
              10 * DateTime::TicksPerSecond);
}

TEST_F(InternetTimeTest, AutomaticFetchesStopOnlyOnceADateHasParsed) {
    Answer(200, "Fri, 24 Dec 2026 09:05:00 GMT");  // wrong weekday
    engine::LogCapture log;
    auto* c = Make(server.Url("/"));
    Frames(1);
    ASSERT_TRUE(Settle(c));
    EXPECT_TRUE(c->isOfflineTime());
    EXPECT_TRUE(log.Contains(CheckRealTime::kBadDate));
    EXPECT_TRUE(log.Contains(CheckRealTime::kOfflineUtc));
    // With no usable date the component keeps the device's local 12:00 and adds the seconds that
    // it has counted itself.
    EXPECT_EQ(c->time_Local(), DateTime::FromParts(2026, 12, 20, 12, 0, 0).AddSeconds(c->time_SinceOnline()));

    CheckNetworking::OnCheckedNetwork().Invoke(true);
    ASSERT_TRUE(Settle(c));
    // One request came from the first frame and one from the connectivity event. A reply with
    // status 200 does not end the retries while its date is unreadable.
    EXPECT_EQ(hits.load(), 2);
    Answer(200, kGoodDate);
    // A report of no network starts no fetch, even though a good date is now waiting on the
    // server.
    CheckNetworking::OnCheckedNetwork().Invoke(false);
    EXPECT_FALSE(c->is_Checking());
    CheckNetworking::OnCheckedNetwork().Invoke(true);
    ASSERT_TRUE(Settle(c));
    EXPECT_EQ(hits.load(), 3);
    EXPECT_FALSE(c->isOfflineTime());
    CheckNetworking::OnCheckedNetwork().Invoke(true);
    // The third request brought a valid date, so a further event leaves the component idle and the
    // count at 3.
    EXPECT_FALSE(c->is_Checking());
    EXPECT_EQ(hits.load(), 3);
}

TEST_F(InternetTimeTest, FailuresCarryTheHeldTimeForwardWithoutAJump) {
    struct Case {
        const char* what;
        int status;
        const char* date;
    };
    // The first case sends a good date with status 500, so the date of a failed reply has to be
    // ignored.
    for (const Case& k : {Case{"HTTP error", 500, kGoodDate}, Case{"no Date header", 200, ""}}) {
        SCOPED_TRACE(k.what);
        Answer(k.status, k.date);
        engine::LogCapture log;
        // Read before the component exists, so that the difference below covers its whole life. In
        // the second case this is no longer near zero.
        const double created = engine::Time::realtimeSinceStartup();
        auto* c = Make(server.Url("/"));
        Frames(1);
        ASSERT_TRUE(Settle(c));
        EXPECT_TRUE(c->isOfflineTime());
        EXPECT_TRUE(log.Contains(CheckRealTime::kOfflineLocal));
        // Still the device clock at creation plus the real time since.
        const DateTime local = CheckRealTime::GetDateTime_Local();
        EXPECT_EQ(local, DateTime::FromParts(2026, 12, 20, 12, 0, 0)
                             .AddSeconds(engine::Time::realtimeSinceStartup() - created));
        // The component is removed so that the next case builds a new one, which reads the device
        // clock afresh.
        world->DestroyImmediate(&c->gameObject());
    }
}

TEST_F(InternetTimeTest, AServerThatNeverAnswersTimesOut) {
    SilentServer silent;
    engine::LogCapture log;
    // A time-out of 1 replaces the helper's default of 60, so the test does not have to wait long.
    auto* c = Make(silent.Url("/"), 1);
    Frames(1);
    ASSERT_TRUE(c->is_Checking());
    std::vector<DateTime> got;
    c->Check([&](DateTime t) { got.push_back(t); });
    ASSERT_EQ(got.size(), 1u);  // a check during the fetch gets the held time at once
    EXPECT_EQ(got[0], kDevice);
    ASSERT_TRUE(Settle(c));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Request timeout"));
    EXPECT_TRUE(c->isOfflineTime());
    // This adds all the real time since start-up, so it relies on the component having been made
    // at real time zero.
    EXPECT_EQ(CheckRealTime::GetDateTime_UTC(), kDevice.AddSeconds(engine::Time::realtimeSinceStartup()));
}

TEST_F(InternetTimeTest, OfflineNothingIsRequested) {
    // The set-up has gone online, so this has to be undone before the component is made and runs
    // its first frame.
    engine::Application::SetOffline(true);
    auto* c = Make(server.Url("/"));
    Frames(3);
    EXPECT_FALSE(c->is_Checking());
    EXPECT_EQ(hits.load(), 0);
    EXPECT_TRUE(c->isOfflineTime());
}
#endif
