#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"
#include "framework/networking/NetworkSettings.h"
#include "framework/time/DateTime.h"

namespace MyManager::Networking {

// A clock the player cannot move while online: the universal time from the "Date" header of a
// time page, converted to the device's zone for the local time, plus the engine's real time since.
// Until a fetch succeeds (and without an instance) it follows the device clock.
class CheckRealTime : public SingletonAbstract<CheckRealTime> {
  public:
    using TimeAction = std::function<void(DateTime)>;

    // Editor values.
    bool enable_CheckAuto = true;
    bool onlyOfflineChecking = true;
    int check_TimeOut = 3;
    NetworkSettings settings;

    static DateTime GetDateTime_UTC();
    static DateTime GetDateTime_Local();
    static engine::Event<DateTime>& OnCheckTime();

    void Check(TimeAction action);

    DateTime time_UTC() const { return time_UTC_; }
    DateTime time_Local() const { return time_Local_; }
    double time_SinceOnline() const { return time_SinceOnline_; }
    bool isOfflineTime() const { return isOfflineTime_; }
    bool is_Checking() const { return is_Checking_; }

    // "ddd, dd MMM yyyy HH:mm:ss GMT" exactly, the weekday agreeing with the date.
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    void Start() override;
    void LateStart() override {}

    static constexpr const char* kInternetUtc = "Internet UTC Time: ";
    static constexpr const char* kInternetLocal = "Internet Local Time: ";
    static constexpr const char* kOfflineUtc = "Offline UTC Time: ";
    static constexpr const char* kOfflineLocal = "Offline Local Time: ";
    static constexpr const char* kBadDate = "Date header did not parse: ";

  protected:
    void LateAwake() override;

  private:
    DateTime HeldUtc() const;
    DateTime HeldLocal() const;
    void CarryForward();
    engine::Task<void> Fetch(TimeAction action);

    DateTime time_UTC_;
    DateTime time_Local_;
    double time_SinceOnline_ = 0;
    bool isOfflineTime_ = true;
    bool is_Checking_ = false;
    engine::Subscription networkSubscription_;
};

}  // namespace MyManager::Networking
