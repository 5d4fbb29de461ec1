#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"
#include "framework/networking/NetworkSettings.h"
#include "platform/net/IPing.h"

namespace MyManager::Networking {

// Whether the device is on a network and whether the internet answers: pings one resolver with a
// very short time-out every few seconds and at every focus gain, once picks the fastest resolver of
// the list, and raises OnCheckedNetwork after every check.
class CheckNetworking : public SingletonAbstract<CheckNetworking> {
  public:
    using ResultAction = std::function<void(bool)>;
    using PingFactory = std::function<std::unique_ptr<platform::IPing>(const std::string& host)>;

    // Editor values.
    bool enable_CheckUpdate = true;
    bool enable_CheckFocus = true;
    float check_UpdateTime = 5;
    float check_TimeOut = 0.1f;
    NetworkSettings settings;
    // Makes the pings; tests put a scripted one here. Empty: the platform's ping.
    PingFactory pingFactory;

    static bool Networkable();
    static void SetNetworkable(bool v);
    static bool Internetable();
    static void SetInternetable(bool v);
    static int PingMs();
    static void SetPingMs(int v);
    static engine::Event<bool>& OnCheckedNetwork();

    void Check(ResultAction action);
    void CheckBestHost();

    const std::string& host_Bestest() const { return host_Bestest_; }
    bool is_Checking() const { return is_Checking_; }
    bool host_Bestest_Setted() const { return host_Bestest_Setted_; }

    void Start() override;
    void OnApplicationFocus(bool focus) override;
    void LateStart() override {}

    static constexpr const char* kInternetable = "Internetable: ";
    static constexpr const char* kPingHost = "Ping Host: ";
    static constexpr int kNoAnswerMs = 1000;

  protected:
    void LateAwake() override;

  private:
    std::unique_ptr<platform::IPing> MakePing(const std::string& host);
    engine::Task<void> PingCheck(ResultAction action);
    engine::Task<void> CheckLoop();
    engine::Task<void> BestHostSearch();
    // Waits until the ping has its reply or the time-out has passed; true when the reply is there.
    engine::Task<bool> AwaitReply(platform::IPing* ping);
    void BestHostAction();

    bool networkable_ = false;
    bool internetable_ = false;
    bool is_Checking_ = false;
    bool host_Bestest_Setted_ = false;
    std::string host_Bestest_;
    int pingMs_ = kNoAnswerMs;
};

}  // namespace MyManager::Networking
