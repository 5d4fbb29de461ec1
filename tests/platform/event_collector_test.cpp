#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/collector/EventCollector.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackCollector.h"
#include "support/TestWorld.h"

using platform::HttpClient;
using platform::HttpRequest;
using platform::collector::CollectorSettings;
using platform::collector::EventCollector;

namespace {
// The collector talks to loopback servers only; the rest of the tests run offline.
class EventCollectorTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Application::SetOffline(false);
    }
    void TearDown() override {
        engine::Application::SetOffline(true);
        WorldTest::TearDown();
    }
    std::unique_ptr<EventCollector> Make(const std::string& url, size_t batch = 50) {
        CollectorSettings settings;
        settings.endpoint = url;
        settings.batchSize = batch;
        settings.retrySeconds = 5;
        settings.maxRetrySeconds = 20;
        settings.timeoutMs = 3000;
        return std::make_unique<EventCollector>(settings, OutboxPath(), [this] { return now; });
    }
    std::string OutboxPath() const { return dataDir + "/analytics.outbox.jsonl"; }
    static std::string Line(int i) { return R"({"name":"e)" + std::to_string(i) + R"("})"; }

    // Polls until the condition holds or the collector has been idle for good (wall-clock bound:
    // the transfer itself is real I/O on the loopback interface).
    bool PollUntil(EventCollector& c, const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            c.Poll();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Lets a running request finish, without moving the test clock.
    void Settle(EventCollector& c) {
        PollUntil(c, [&] { return !c.Sending(); });
    }
    std::vector<std::string> OutboxLines() const {
        std::vector<std::string> out;
        auto text = engine::Files::ReadAll(OutboxPath());
        if (!text) return out;
        size_t start = 0;
        while (start < text->size()) {
            size_t end = text->find('\n', start);
            out.push_back(text->substr(start, end - start));
            start = end + 1;
        }
        return out;
    }

    double now = 100;
};
}  // namespace

TEST(CollectorUrlPolicy, OnlyVerifiedHttpsOrLoopbackHttp) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://collector.example.com/v1/events", true},
        {"http://127.0.0.1:8080/collect", true},
        {"http://127.0.0.1/collect", true},
        {"http://localhost:8080/collect", false},
        {"http://10.0.0.5/collect", false},
        {"http://example.com/collect", false},
        {"ftp://127.0.0.1/collect", false},
        {"file:///etc/passwd", false},
        {"https://user:secret@collector.example.com/", false},
        {"https://collector.example.com/a b", false},
        {"not a url", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // As the collector sends it: plain http allowed to loopback only.
        HttpRequest request;
        request.url = c.url;
        request.allowInsecureLoopback = true;
        EXPECT_EQ(HttpClient::UrlRefusal(request).empty(), c.allowed) << c.url;
    }
}

TEST_F(EventCollectorTest, PostsBatchesInOrderAndEmptiesTheOutbox) {
    LoopbackCollector server;
    auto collector = Make(server.Url(), 50);
    for (int i = 0; i < 120; ++i)
        collector->Add(Line(i));
    EXPECT_EQ(OutboxLines().size(), 120u);
    ASSERT_TRUE(PollUntil(*collector, [&] { return collector->Pending() == 0 && !collector->Sending(); }));

    EXPECT_EQ(server.AcceptedBodies().size(), 3u);
    std::vector<std::string> expected;
    for (int i = 0; i < 120; ++i)
        expected.push_back(Line(i));
    EXPECT_EQ(server.AcceptedLines(), expected);
    EXPECT_TRUE(OutboxLines().empty());
}

TEST_F(EventCollectorTest, AFailingCollectorIsRetriedWithGrowingPausesAndLosesNothing) {
    LoopbackCollector server;
    server.SetStatus(503);
    auto collector = Make(server.Url(), 50);
    for (int i = 0; i < 10; ++i)
        collector->Add(Line(i));

    engine::LogCapture log;
    ASSERT_TRUE(PollUntil(*collector, [&] { return server.Requests() == 1 && !collector->Sending(); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, EventCollector::kBatchFailed));
    EXPECT_EQ(collector->Pending(), 10u);
    EXPECT_EQ(OutboxLines().size(), 10u);

    // Nothing before the pause of 5 s is over.
    now += 4.9;
    Settle(*collector);
    EXPECT_EQ(server.Requests(), 1);
    now += 0.2;
    ASSERT_TRUE(PollUntil(*collector, [&] { return server.Requests() == 2 && !collector->Sending(); }));

    // The next pause is twice as long.
    now += 9.9;
    Settle(*collector);
    EXPECT_EQ(server.Requests(), 2);
    server.SetStatus(200);
    now += 0.2;
    ASSERT_TRUE(PollUntil(*collector, [&] { return collector->Pending() == 0 && !collector->Sending(); }));

    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i)
        expected.push_back(Line(i));
    EXPECT_EQ(server.AcceptedLines(), expected);
    EXPECT_TRUE(OutboxLines().empty());
}

TEST_F(EventCollectorTest, EventsOfADownCollectorSurviveARestartOfTheGame) {
    int port = 0;
    {
        LoopbackCollector probe;  // finds a free port, then goes away: the collector is down
        port = probe.Port();
    }
    std::string url = "http://127.0.0.1:" + std::to_string(port) + "/collect";
    {
        auto collector = Make(url);
        for (int i = 0; i < 5; ++i)
            collector->Add(Line(i));
        ASSERT_TRUE(PollUntil(*collector, [&] { return !collector->Sending(); }));
        Settle(*collector);
        EXPECT_EQ(collector->Pending(), 5u);
    }
    EXPECT_EQ(OutboxLines().size(), 5u);

    LoopbackCollector server(port);
    ASSERT_EQ(server.Port(), port);
    auto restarted = Make(url);
    EXPECT_EQ(restarted->Pending(), 5u);
    restarted->Add(Line(5));
    ASSERT_TRUE(PollUntil(*restarted, [&] { return restarted->Pending() == 0 && !restarted->Sending(); }));
    std::vector<std::string> expected;
    for (int i = 0; i < 6; ++i)
        expected.push_back(Line(i));
    EXPECT_EQ(server.AcceptedLines(), expected);
}

TEST_F(EventCollectorTest, NothingIsSentWhileOffline) {
    LoopbackCollector server;
    auto collector = Make(server.Url());
    collector->Add(Line(0));
    engine::Application::SetOffline(true);
    for (int i = 0; i < 20; ++i) {
        now += 60;
        collector->Poll();
    }
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(collector->Pending(), 1u);

    engine::Application::SetOffline(false);
    ASSERT_TRUE(PollUntil(*collector, [&] { return collector->Pending() == 0 && !collector->Sending(); }));
    EXPECT_EQ(server.AcceptedLines(), (std::vector<std::string>{Line(0)}));
}

TEST_F(EventCollectorTest, AnEndpointTheClientRefusesKeepsTheEventsAndIsNotRetried) {
    engine::LogCapture log;
    auto collector = Make("http://localhost:9/collect");
    collector->Add(Line(0));
    for (int i = 0; i < 5; ++i) {
        now += 600;
        collector->Poll();
    }
    EXPECT_EQ(log.Count(EventCollector::kEndpointRefused), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, HttpClient::kRefusedScheme));
    EXPECT_EQ(collector->Pending(), 1u);
    EXPECT_EQ(OutboxLines().size(), 1u);
}
