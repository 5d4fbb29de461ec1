/*
 * Checks that a ping picks a method only for an IPv4 literal while the application is online, and
 * otherwise stays without one and never finishes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "platform/net/NetworkReachability.h"
#include "platform/net/Ping.h"
#include "support/LoopbackServer.h"

using platform::Ping;

namespace {
// The offline flag is shared by the whole process, so it goes back to offline even when an
// assertion leaves the test early.
struct OnlineForTest {
    OnlineForTest() { engine::Application::SetOffline(false); }
    ~OnlineForTest() { engine::Application::SetOffline(true); }
};

bool WaitDone(Ping& ping, int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!ping.isDone() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ping.isDone();
}
}  // namespace

#ifdef ZORVIK_HAVE_HTTPLIB
TEST(PingTest, LoopbackAnswersByIcmpOrByTheTcpProbe) {
    OnlineForTest online;
    SilentServer listener;  // something to connect to when ICMP sockets are not allowed
    Ping ping("127.0.0.1", static_cast<uint16_t>(listener.port()));
    EXPECT_NE(ping.method(), Ping::Method::None);
    ASSERT_TRUE(WaitDone(ping, 3000));
    EXPECT_GE(ping.time(), 0);
}
#endif

TEST(PingTest, AnythingButAnIpv4LiteralIsNeverPinged) {
    OnlineForTest online;
    for (const char* host : {"", "localhost", "8.8.8.8; rm -rf /", "::1", "256.1.1.1", "-c 1 127.0.0.1"}) {
        Ping ping(host);
        EXPECT_EQ(ping.method(), Ping::Method::None) << host;
        EXPECT_FALSE(ping.isDone()) << host;
        EXPECT_EQ(ping.time(), -1);
    }
}

TEST(PingTest, OfflineOpensNoSocketAndReportsNoNetwork) {
    engine::Application::SetOffline(true);
    Ping ping("127.0.0.1");
    EXPECT_EQ(ping.method(), Ping::Method::None);
    EXPECT_FALSE(ping.isDone());
    platform::NetworkReachability::SetOverride(true);
    // Being offline wins over the override, which is static and so is cleared afterwards.
    EXPECT_FALSE(platform::NetworkReachability::IsReachable());
    platform::NetworkReachability::SetOverride(std::nullopt);
}
