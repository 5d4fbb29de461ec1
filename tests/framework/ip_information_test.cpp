/*
 * Checks the look-up of the device's country through three web services that are asked in turn
 * until one gives a usable answer. A loopback server plays all three, with replies set by name,
 * and records how often each was asked and which secret it received. A test sets the replies,
 * makes the component, runs a frame to start and pumps until the check ends. It then reads which
 * answers were kept, the resulting country, the number of events and the log.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/networking/CheckIpInfomation.h"
#include "framework/networking/CheckNetworking.h"
#include "support/LoopbackServer.h"
#include "support/Pump.h"
#include "support/TestWorld.h"

#ifdef ZORVIK_HAVE_HTTPLIB
using MyManager::Networking::CheckIpInfomation;
using MyManager::Networking::CheckNetworking;

namespace {
const char* kKey = "4c1f0a9b7e2d58c36b0f1e9d2a7c4b80";
const char* kToken = "3b7e6f2d4c8a0f";

// A service without a scripted reply answers 404 with an empty body, so a test sets only those
// that should do something else.
struct Reply {
    int status = 404;
    std::string body;
};

class IpInformationTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Application::SetOffline(false);
        Serve("/ipstack/check", "ipstack", "access_key");
        Serve("/ipinfo/", "ipinfo", "token");
        Serve("/ipapi/json", "ipapi", "");
        subscription = CheckIpInfomation::OnCheckIpInfomation().Subscribe([this] { ++events; });
    }
    void TearDown() override {
        engine::Application::SetOffline(true);
        WorldTest::TearDown();
    }
    // The names are captured by value because the handler runs long after this call has returned.
    // The lock is needed since requests arrive on server threads while the test reads or changes
    // the same maps.
    void Serve(const std::string& path, const std::string& name, const std::string& secretParam) {
        server.server().Get(path,
                            [this, name, secretParam](const httplib::Request& req, httplib::Response& res) {
                                std::lock_guard lock(mutex);
                                ++hits[name];
                                // The secret is taken from the request itself, which proves that
                                // the placeholder in the address was filled in.
                                if (!secretParam.empty()) secrets[name] = req.get_param_value(secretParam);
                                res.status = replies[name].status;
                                res.set_content(replies[name].body, "application/json");
                            });
    }
    void Set(const std::string& name, int status, std::string body) {
        std::lock_guard lock(mutex);
        replies[name] = {status, std::move(body)};
    }
    // Indexing adds a zero for a service that was never asked, so the count is valid without a
    // separate test.
    int Hits(const std::string& name) {
        std::lock_guard lock(mutex);
        return hits[name];
    }
    // The addresses, secrets and loopback permission must be in place before the first frame, when
    // the look-up begins.
    CheckIpInfomation* Make() {
        auto* c = world->CreateGameObject("CheckIpInfomation")->AddComponent<CheckIpInfomation>();
        c->settings.allowInsecureLoopback = true;
        c->settings.ipstack_URL = server.Url("/ipstack/check?access_key={0}");
        c->settings.ipstack_Token = kKey;
        c->settings.ipinfo_URL = server.Url("/ipinfo/?token={0}");
        c->settings.ipinfo_Token = kToken;
        c->settings.ipapi_URL = server.Url("/ipapi/json");
        return c;
    }
    bool Settle(CheckIpInfomation* c) {
        return PumpUntil(
            *world, [c] { return !c->is_Checking(); }, 0.001);
    }

    LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> hits;
    std::map<std::string, std::string> secrets;
    int events = 0;
    engine::Subscription subscription;
};

// The replies name different countries, FR, VN and JP, so the country alone tells which service
// was used.
const char* kStack = R"({"ip":"1.2.3.4","region_code":"75","country_code":"FR","latitude":48.8})";
const char* kInfo = R"({"ip":"1.2.3.4","region":"Hanoi","country":"VN","loc":"21.0,105.8"})";
const char* kApi =
    R"({"status":"success","query":"1.2.3.4","region":"13","country":"Japan","countryCode":"JP"})";
}  // namespace

TEST_F(IpInformationTest, AnIncompleteAnswerFallsToTheNextServiceAndTokensStaySecret) {
    // The reply is valid JSON with status 200, but its region code is empty, and that is enough to
    // reject it and move on.
    Set("ipstack", 200, R"({"ip":"1.2.3.4","region_code":"","country_code":"FR"})");
    Set("ipinfo", 200, kInfo);
    Set("ipapi", 200, kApi);
    engine::LogCapture log;
    auto* c = Make();
    Frames(1);
    ASSERT_TRUE(Settle(c));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, CheckIpInfomation::kIpstackNull));
    EXPECT_TRUE(c->ipinfo());
    EXPECT_FALSE(c->ipstack());
    // The second service was good enough, so the third is not contacted even though it has a reply
    // ready.
    EXPECT_EQ(Hits("ipapi"), 0);
    EXPECT_EQ(c->GetInfo_Country(), "VN");
    EXPECT_EQ(c->ipInfomation_Ipinfo()->Loc(), "21.0,105.8");
    EXPECT_EQ(events, 1);
    EXPECT_EQ(secrets["ipstack"], kKey);
    EXPECT_EQ(secrets["ipinfo"], kToken);
    // Each captured line is searched for both secrets, including the error line that the rejected
    // first answer produced.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(kToken), std::string::npos) << line.text;
    }
}

TEST_F(IpInformationTest, AskingEveryServiceKeepsAllThreeAndPrefersTheTokenService) {
    Set("ipstack", 200, kStack);
    Set("ipinfo", 200, R"({"ip":"1.2.3.4","region":"BE","country":"DE"})");
    Set("ipapi", 200, kApi);
    auto* c = Make();
    // With this set, a good answer no longer ends the round. The second service's DE then wins
    // over FR from the first and JP from the third, so neither the order of asking nor the last
    // reply decides.
    c->enable_GetAllIpInfomations = true;
    Frames(1);
    ASSERT_TRUE(Settle(c));
    EXPECT_TRUE(c->ipstack() && c->ipinfo() && c->ipapi());
    EXPECT_EQ(c->GetInfo_Country(), "DE");
    EXPECT_FLOAT_EQ(c->ipInfomation_Ipstack()->Latitude(), 48.8f);
}

TEST_F(IpInformationTest, OnlyTheKeylessServiceAnswering) {
    Set("ipstack", 500, "");
    // Status 200 with a body that is not JSON counts as no answer, just like the HTTP error before
    // it, but it is logged with the service's own message.
    Set("ipinfo", 200, "<html>not json</html>");
    Set("ipapi", 200, kApi);
    engine::LogCapture log;
    auto* c = Make();
    Frames(1);
    ASSERT_TRUE(Settle(c));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HTTP/1.1 500"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, CheckIpInfomation::kIpinfoNull));
    // The third service gives both a full name and a two-letter code; the code is what is
    // returned, in line with the other services.
    EXPECT_EQ(c->GetInfo_Country(), "JP");
}

TEST_F(IpInformationTest, ADeeplyNestedAnswerIsRefusedAndTheNextServiceAsked) {
    // The nesting is 200000 levels deep and never closed. A parser that recursed once per level
    // could run out of stack, so it has to refuse such input and report it like an empty answer.
    Set("ipstack", 200, "{\"ip\":" + std::string(200000, '[') + "}");
    Set("ipinfo", 200, kInfo);
    engine::LogCapture log;
    auto* c = Make();
    Frames(1);
    ASSERT_TRUE(Settle(c));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, CheckIpInfomation::kIpstackNull));
    EXPECT_EQ(c->GetInfo_Country(), "VN");
}

TEST_F(IpInformationTest, NothingUsableIsTriedAgainAfterTheNextConnectivityCheck) {
    engine::LogCapture log;
    auto* c = Make();
    Frames(1);
    ASSERT_TRUE(Settle(c));
    // One line for each of the three services, all of which still have the default reply.
    EXPECT_EQ(log.Count("HTTP/1.1 404"), 3);
    EXPECT_FALSE(c->is_Checked());
    // A round without a result raises no event and leaves the look-up open for the next
    // connectivity report.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(c->GetInfo_Country(), "");

    Set("ipstack", 200, kStack);
    CheckNetworking::OnCheckedNetwork().Invoke(true);
    ASSERT_TRUE(Settle(c));
    EXPECT_EQ(c->GetInfo_Country(), "FR");
    EXPECT_EQ(events, 1);

    // Later look-ups ask nobody and only raise the event again.
    CheckNetworking::OnCheckedNetwork().Invoke(true);
    ASSERT_TRUE(Settle(c));
    EXPECT_EQ(events, 2);
    // The first service was asked once in the failed round and once in the successful one. The
    // third round used the kept answer, so the count stays at 2 while the event count rises.
    EXPECT_EQ(Hits("ipstack"), 2);
}
#endif
