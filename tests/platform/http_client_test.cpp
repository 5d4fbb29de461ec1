#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/core/Application.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/Pump.h"
#include "support/TestWorld.h"

#ifdef ZORVIK_HAVE_HTTPLIB
using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResult;

namespace {
class HttpClientTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Application::SetOffline(false);
        server.server().Get("/time", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            agent = req.get_header_value("User-Agent");
            res.set_header("Date", "Thu, 24 Dec 2026 09:05:00 GMT");
            res.set_content("ok", "text/plain");
        });
        server.server().Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = 404;
        });
        server.server().Get("/big", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        server.server().Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            ++hits;
            posted = req.body;
            contentType = req.get_header_value("Content-Type");
            expect = req.get_header_value("Expect");
            res.status = 201;
            res.set_content("stored", "text/plain");
        });
        server.server().Get("/away", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.set_redirect(server.Url("/time"));
        });
    }
    void TearDown() override {
        engine::Application::SetOffline(true);
        WorldTest::TearDown();
    }
    platform::HttpResponse Run(HttpRequest request) {
        auto op = HttpClient::Shared().Get(std::move(request));
        EXPECT_TRUE(PumpUntil(*world, [&] { return op->IsDone(); }));
        return op->response();
    }
    HttpRequest Loopback(const std::string& path) {
        HttpRequest r;
        r.url = server.Url(path);
        r.allowInsecureLoopback = true;
        r.timeoutSeconds = 60;
        return r;
    }
    LoopbackServer server;
    std::atomic<int> hits{0};
    std::string agent;
    std::string posted, contentType, expect;
};
}  // namespace

TEST_F(HttpClientTest, GetReturnsStatusHeadersAndBodyAndSendsTheHeaders) {
    HttpRequest r = Loopback("/time");
    r.headers = {{"User-Agent", "DefaultBrowser"}, {"Content-Type", "application/json"}};
    auto response = Run(r);
    ASSERT_EQ(response.result, HttpResult::Success) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "ok");
    EXPECT_EQ(response.Header("date").value_or(""), "Thu, 24 Dec 2026 09:05:00 GMT");
    EXPECT_EQ(agent, "DefaultBrowser");
}

TEST_F(HttpClientTest, ErrorStatusesAndOversizedBodiesAreFailures) {
    EXPECT_EQ(Run(Loopback("/missing")).result, HttpResult::ProtocolError);
    HttpRequest big = Loopback("/big");
    big.maxBodyBytes = 100;
    auto response = Run(big);
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    EXPECT_EQ(response.error, HttpClient::kTooLarge);
}

TEST_F(HttpClientTest, PlainHttpIsRefusedUnlessExplicitlyAllowedForLoopback) {
    HttpRequest noFlag = Loopback("/time");
    noFlag.allowInsecureLoopback = false;
    auto refused = Run(noFlag);
    EXPECT_EQ(refused.result, HttpResult::Refused);
    // The loopback switch never opens plain http to any other host; nothing is sent.
    for (const char* url : {"http://10.0.0.1/x", "http://example.com/", "ftp://127.0.0.1/",
                            "file:///etc/passwd", "not a url"}) {
        HttpRequest other;
        other.url = url;
        other.allowInsecureLoopback = true;
        auto op = HttpClient::Shared().Get(other);
        EXPECT_TRUE(op->IsDone()) << url;
        EXPECT_EQ(op->response().result, HttpResult::Refused) << url;
    }
    EXPECT_EQ(HttpClient::Shared().ActiveCount(), 0u);
    EXPECT_EQ(hits.load(), 0);
}

TEST_F(HttpClientTest, OfflineSendsNothing) {
    engine::Application::SetOffline(true);
    auto response = Run(Loopback("/time"));
    EXPECT_EQ(response.result, HttpResult::Refused);
    EXPECT_EQ(response.error, HttpClient::kOffline);
    EXPECT_EQ(hits.load(), 0);
}

TEST_F(HttpClientTest, PostSendsTheWholeBodyWithItsTypeInOneRoundTrip) {
    // Large enough that libcurl would otherwise ask for "100-continue" first.
    const char lines[] = "{\"a\":1}\n\0{\"b\":2}\n";
    std::string body = std::string(lines, sizeof lines - 1) + std::string(2u << 20, 'x');
    auto op = HttpClient::Shared().Post(Loopback("/echo"), body, "application/x-ndjson");
    ASSERT_TRUE(PumpUntil(*world, [&] { return op->IsDone(); }));
    const auto& response = op->response();
    ASSERT_EQ(response.result, HttpResult::Success) << response.error;
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "stored");
    EXPECT_EQ(posted, body);
    EXPECT_EQ(contentType, "application/x-ndjson");
    EXPECT_EQ(expect, "");
    EXPECT_EQ(hits.load(), 1);
}

TEST_F(HttpClientTest, PostIsRefusedWhereGetIs) {
    struct Case {
        const char* url;
        bool offline;
        const char* error;
    };
    const std::string local = server.Url("/echo");
    const std::string withUser = "http://user:pw@127.0.0.1:" + std::to_string(server.port()) + "/echo";
    for (const Case& c : {Case{local.c_str(), true, HttpClient::kOffline},
                          Case{withUser.c_str(), false, HttpClient::kCredentials},
                          Case{"http://10.0.0.1/collect", false, HttpClient::kRefusedScheme},
                          Case{"not a url", false, HttpClient::kBadUrl}}) {
        engine::Application::SetOffline(c.offline);
        HttpRequest r = Loopback("/echo");
        r.url = c.url;
        auto op = HttpClient::Shared().Post(r, "{}", "application/json");
        EXPECT_TRUE(op->IsDone()) << c.url;
        EXPECT_EQ(op->response().result, HttpResult::Refused) << c.url;
        EXPECT_TRUE(op->response().error.starts_with(c.error)) << op->response().error;
        EXPECT_EQ(op->response().error.find("pw"), std::string::npos) << op->response().error;
    }
    EXPECT_EQ(HttpClient::Shared().ActiveCount(), 0u);
    EXPECT_EQ(hits.load(), 0);
}

TEST_F(HttpClientTest, ASilentServerTimesOutOnTheEngineClock) {
    SilentServer silent;
    HttpRequest r;
    r.url = silent.Url("/");
    r.allowInsecureLoopback = true;
    r.timeoutSeconds = 1;
    auto op = HttpClient::Shared().Get(r);
    Seconds(0.5);
    EXPECT_FALSE(op->IsDone());
    ASSERT_TRUE(PumpUntil(*world, [&] { return op->IsDone(); }));
    EXPECT_EQ(op->response().result, HttpResult::ConnectionError);
    EXPECT_EQ(op->response().error, HttpClient::kTimeout);
}

TEST_F(HttpClientTest, LoopbackRedirectsAreNotFollowed) {
    auto response = Run(Loopback("/away"));
    EXPECT_EQ(response.status, 302);
    EXPECT_EQ(hits.load(), 1);
}

TEST_F(HttpClientTest, ErrorTextsNeverCarryTheQuery) {
    // Port 1 on loopback has no listener: the connection is refused.
    HttpRequest r;
    r.url = "http://127.0.0.1:1/check?access_key=4c1f0a9b7e2d58c36b0f1e9d2a7c4b80";
    r.allowInsecureLoopback = true;
    auto response = Run(r);
    EXPECT_NE(response.result, HttpResult::Success);
    EXPECT_EQ(response.error.find("4c1f0a9b"), std::string::npos) << response.error;

    HttpRequest refused;
    refused.url = "http://example.com/?token=3b7e6f2d4c8a0f";
    auto op = HttpClient::Shared().Get(refused);
    EXPECT_EQ(op->response().error.find("3b7e6f2d4c8a0f"), std::string::npos) << op->response().error;
}

TEST(HttpClientRedactTest, CutsUserInfoQueryAndFragment) {
    struct Case {
        const char* url;
        const char* redacted;
    };
    for (const Case& c : {Case{"https://ipinfo.io/?token=abc", "https://ipinfo.io/?..."},
                          Case{"https://user:pw@host/path?q=1#f", "https://host/path?..."},
                          Case{"https://time.is/", "https://time.is/"},
                          Case{"http://127.0.0.1:80/json#frag", "http://127.0.0.1:80/json?..."}})
        EXPECT_EQ(HttpClient::RedactUrl(c.url), c.redacted);
    EXPECT_EQ(HttpClient::Escape("a b&c=d"), "a%20b%26c%3Dd");
    EXPECT_TRUE(HttpClient::IsLoopbackHost("127.0.0.1"));
    EXPECT_TRUE(HttpClient::IsLoopbackHost("127.8.9.10"));
    EXPECT_TRUE(HttpClient::IsLoopbackHost("[::1]"));
    EXPECT_FALSE(HttpClient::IsLoopbackHost("localhost"));
    EXPECT_FALSE(HttpClient::IsLoopbackHost("128.0.0.1"));
}
#endif
