/*
 * Tracks whether the device has a network and whether a host answers a ping over it, and reports
 * the outcome through OnCheckedNetwork. Start, the timed loop and regained focus all go through
 * Check, which answers at once without a network and otherwise starts PingCheck. After a
 * successful ping BestHostAction starts one search through the configured hosts, and later checks
 * ping the quickest one found. The state lives in the single instance, and the static accessors
 * reach it through Instance().
 */
#include "framework/networking/CheckNetworking.h"

#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/net/NetworkReachability.h"
#include "platform/net/Ping.h"

namespace MyManager::Networking {

engine::Event<bool>& CheckNetworking::OnCheckedNetwork() {
    static engine::Event<bool> event;
    return event;
}

// Without an instance the getters report no connection and the setters do nothing, so callers need
// no check of their own.
bool CheckNetworking::Networkable() {
    return Instance() && Instance()->networkable_;
}
void CheckNetworking::SetNetworkable(bool v) {
    if (Instance()) Instance()->networkable_ = v;
}
bool CheckNetworking::Internetable() {
    return Instance() && Instance()->internetable_;
}
void CheckNetworking::SetInternetable(bool v) {
    if (Instance()) Instance()->internetable_ = v;
}
int CheckNetworking::PingMs() {
    return Instance() ? Instance()->pingMs_ : kNoAnswerMs;
}
void CheckNetworking::SetPingMs(int v) {
    if (Instance()) Instance()->pingMs_ = v;
}

void CheckNetworking::LateAwake() {
    networkable_ = false;
    internetable_ = false;
    is_Checking_ = false;
    host_Bestest_Setted_ = false;
}

void CheckNetworking::Start() {
    // Must come before the first Check, which pings host_Bestest_.
    if (host_Bestest_.empty() && !settings.hosts.empty()) host_Bestest_ = settings.hosts.front();
    Check(nullptr);
    // PingCheck sets internetable_ only when its wait ends, so if the reply takes some frames the
    // search is left to BestHostAction after a later check.
    if (internetable_ && !host_Bestest_Setted_) {
        host_Bestest_Setted_ = true;
        StartCoroutine(BestHostSearch());
    }
    if (enable_CheckUpdate) StartCoroutine(CheckLoop());
    isInitialized = true;
}

// Stands in for the application manager's focus-regained event.
void CheckNetworking::OnApplicationFocus(bool focus) {
    // Focus changes that arrive before Start has finished are ignored.
    if (!focus || !enable_CheckFocus || !isInitialized) return;
    Check([this](bool) { BestHostAction(); });
}

std::unique_ptr<platform::IPing> CheckNetworking::MakePing(const std::string& host) {
    // A factory, when set, replaces the real ping for checks and host search alike.
    if (pingFactory) return pingFactory(host);
    return std::make_unique<platform::Ping>(host, settings.probePort);
}

void CheckNetworking::Check(ResultAction action) {
    if (!platform::NetworkReachability::IsReachable()) {
        networkable_ = false;
        internetable_ = false;
        pingMs_ = kNoAnswerMs;
        if (action) action(false);
        OnCheckedNetwork().Invoke(false);
        engine::Log::Info(std::string(kInternetable) + "False");
        return;
    }
    networkable_ = true;
    // A ping is already running: the caller gets the last known state at once, and no second ping
    // or event follows from this call.
    if (is_Checking_) {
        if (action) action(internetable_);
        return;
    }
    StartCoroutine(PingCheck(std::move(action)));
}

// Polls once a frame until the ping is done or the time is used up; with a limit of 1 second and
// frames of 0.5 it waits two frames. The ping is only borrowed, so the caller must keep it alive
// across the wait.
engine::Task<bool> CheckNetworking::AwaitReply(platform::IPing* ping) {
    float elapsed = 0;
    while (!ping->isDone() && elapsed < check_TimeOut) {
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // Asked afresh, so a reply that arrives in the very frame the time runs out still counts.
    co_return ping->isDone();
}

engine::Task<void> CheckNetworking::PingCheck(ResultAction action) {
    is_Checking_ = true;
    std::unique_ptr<platform::IPing> ping = MakePing(host_Bestest_);
    bool replied = co_await AwaitReply(ping.get());
    if (replied) {
        internetable_ = true;
        pingMs_ = ping->time();
    } else {
        internetable_ = false;
        pingMs_ = kNoAnswerMs;
    }
    ping.reset();
    // The state is updated before the callback and the event, so handlers read the new values.
    // is_Checking_ is cleared last, so a Check made by a handler gets this result instead of
    // starting another ping.
    if (action) action(replied);
    OnCheckedNetwork().Invoke(replied);
    engine::Log::Info(std::string(kInternetable) + (replied ? "True" : "False"));
    is_Checking_ = false;
}

engine::Task<void> CheckNetworking::CheckLoop() {
    for (;;) {
        // Rounds the interval to whole milliseconds: 1.23456 becomes 1.235.
        co_await engine::WaitSeconds(std::round(check_UpdateTime * 1000.0) / 1000.0);
        Check([this](bool) { BestHostAction(); });
    }
}

void CheckNetworking::BestHostAction() {
    if (host_Bestest_Setted_ || !internetable_) return;
    // Set before the search starts, so checks that finish meanwhile do not start a second one.
    // Only LateAwake clears it here.
    host_Bestest_Setted_ = true;
    StartCoroutine(BestHostSearch());
}

void CheckNetworking::CheckBestHost() {
    BestHostAction();
}

engine::Task<void> CheckNetworking::BestHostSearch() {
    int best = INT_MAX;
    // A copy, so changes to the settings during the waits cannot disturb the loop.
    const std::vector<std::string> hosts = settings.hosts;
    for (const std::string& host : hosts) {
        std::unique_ptr<platform::IPing> ping = MakePing(host);
        bool replied = co_await AwaitReply(ping.get());
        // Strictly less, so the earlier host wins a tie: times of 40, 25 and 25 pick the second.
        // If no host replies, host_Bestest_ keeps its former value.
        if (replied && ping->time() < best) {
            best = ping->time();
            host_Bestest_ = host;
        }
    }
    engine::Log::Info(std::string(kPingHost) + host_Bestest_);
}

}  // namespace MyManager::Networking
