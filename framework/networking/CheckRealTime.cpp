/*
 * Keeps a UTC and a local time together with the engine's real-time reading at which they were
 * stored, and answers time queries by adding the seconds passed since. LateAwake seeds them from
 * the device clock; Start requests the first fetch and then repeats it when CheckNetworking
 * reports the internet as reachable. Check lets one Fetch run at a time, and Fetch either takes
 * the time from the reply's Date header or carries the held time forward, then informs the caller
 * and the OnCheckTime subscribers.
 */
#include "framework/networking/CheckRealTime.h"

#include <array>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/networking/CheckNetworking.h"
#include "platform/net/HttpClient.h"

namespace MyManager::Networking {
namespace {
// The position is the weekday number, Sunday being 0, and has to agree with DateTime::DayOfWeek
// for ParseHttpDate to accept a date.
constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The caller must have checked the length, since s[i] has no bounds check. "49" gives 4, then 4 *
// 10 + 9 = 49; on false, out may hold a partial value.
bool Digits(std::string_view s, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

int IndexOf(std::string_view s, const char* const* names, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (s == names[i]) return static_cast<int>(i);
    return -1;
}
}  // namespace

// The function-local static is built on first use, so subscribing needs no CheckRealTime instance.
engine::Event<DateTime>& CheckRealTime::OnCheckTime() {
    static engine::Event<DateTime> event;
    return event;
}

// A time stored as 12:00:00 at reading 100 and asked for at reading 130 gives 12:00:30.
DateTime CheckRealTime::HeldUtc() const {
    return time_UTC_.AddSeconds(engine::Time::realtimeSinceStartup() - time_SinceOnline_);
}

DateTime CheckRealTime::HeldLocal() const {
    return time_Local_.AddSeconds(engine::Time::realtimeSinceStartup() - time_SinceOnline_);
}

DateTime CheckRealTime::GetDateTime_UTC() {
    CheckRealTime* clock = Instance();
    return clock ? clock->HeldUtc() : DateTime::UtcNow();
}

DateTime CheckRealTime::GetDateTime_Local() {
    CheckRealTime* clock = Instance();
    return clock ? clock->HeldLocal() : DateTime::Now();
}

// Gives the clock a usable base before the first fetch ends; isOfflineTime_ stays true until a
// Date header parses.
void CheckRealTime::LateAwake() {
    time_UTC_ = DateTime::UtcNow();
    time_Local_ = time_UTC_.ToLocalTime();
    time_SinceOnline_ = engine::Time::realtimeSinceStartup();
    is_Checking_ = false;
    isOfflineTime_ = true;
}

void CheckRealTime::Start() {
    Check(nullptr);
    networkSubscription_ = CheckNetworking::OnCheckedNetwork().Subscribe([this](bool online) {
        if (!online || !enable_CheckAuto) return;
        // With onlyOfflineChecking set, one successful fetch ends the automatic checks, as
        // isOfflineTime_ is then false; direct Check calls still fetch.
        if (onlyOfflineChecking && !isOfflineTime_) return;
        Check(nullptr);
    });
    isInitialized = true;
}

void CheckRealTime::Check(TimeAction action) {
    // While a fetch runs, the caller gets the stored UTC time at once and no second request
    // starts.
    if (is_Checking_) {
        if (action) action(time_UTC_);
        return;
    }
    StartCoroutine(Fetch(std::move(action)));
}

void CheckRealTime::CarryForward() {
    time_UTC_ = HeldUtc();
    time_Local_ = HeldLocal();
}

std::optional<DateTime> CheckRealTime::ParseHttpDate(std::string_view s) {
    // Sun, 06 Nov 1994 08:49:37 GMT
    if (s.size() != 29 || s[3] != ',' || s[4] != ' ' || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' ||
        s[19] != ':' || s[22] != ':' || s[25] != ' ' || s.substr(26) != "GMT")
        return std::nullopt;
    int weekday = IndexOf(s.substr(0, 3), kDays.data(), kDays.size());
    // IndexOf gives -1 for an unknown name, which becomes month 0 and is refused below; "Nov"
    // gives 10 + 1 = 11.
    int month = IndexOf(s.substr(8, 3), kMonths.data(), kMonths.size()) + 1;
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (weekday < 0 || month < 1 || !Digits(s, 5, 2, day) || !Digits(s, 12, 4, year) ||
        !Digits(s, 17, 2, hour) || !Digits(s, 20, 2, minute) || !Digits(s, 23, 2, second))
        return std::nullopt;
    // A leap second written as 60 is refused too.
    if (!DateTime::IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    DateTime parsed = DateTime::FromParts(year, month, day, hour, minute, second);
    // 6 November 1994 was a Sunday, so "Sun" passes and "Mon" with the same date does not.
    if (parsed.DayOfWeek() != weekday) return std::nullopt;
    return parsed;
}

engine::Task<void> CheckRealTime::Fetch(TimeAction action) {
    // Set before the await, so that a Check made while the request is under way takes the early
    // return.
    is_Checking_ = true;
    platform::HttpRequest request;
    request.url = settings.host_URL;
    request.headers = {{"User-Agent", "DefaultBrowser"}, {"Content-Type", "application/json"}};
    request.timeoutSeconds = check_TimeOut;
    request.allowInsecureLoopback = settings.allowInsecureLoopback;
    engine::Task<platform::HttpResponse> fetch = platform::HttpClient::Fetch(std::move(request));
    platform::HttpResponse response = co_await fetch;

    if (!response.ok()) {
        // Offline runs refuse every request on purpose: worth a note, not an error.
        engine::Log::Write(engine::Application::offline() ? engine::LogLevel::Info : engine::LogLevel::Error,
                           response.error);
        CarryForward();
        engine::Log::Info(std::string(kOfflineUtc) + time_UTC_.ToString());
        engine::Log::Info(std::string(kOfflineLocal) + time_Local_.ToString());
    } else {
        auto header = response.Header("Date");
        auto parsed = header ? ParseHttpDate(*header) : std::nullopt;
        if (parsed) {
            time_UTC_ = *parsed;
            engine::Log::Info(std::string(kInternetUtc) + time_UTC_.ToString());
            // The local time is the same instant on the device's clock.
            time_Local_ = time_UTC_.ToLocalTime();
            engine::Log::Info(std::string(kInternetLocal) + time_Local_.ToString());
            isOfflineTime_ = false;
        } else {
            CarryForward();
            engine::Log::Info(std::string(kOfflineUtc) + time_UTC_.ToString());
            // The header comes from outside, so at most 64 characters of it reach the log.
            engine::Log::Error(std::string(kBadDate) + (header ? header->substr(0, 64) : "(missing)"));
            engine::Log::Info(std::string(kOfflineLocal) + time_Local_.ToString());
        }
    }

    if (action) action(time_UTC_);
    OnCheckTime().Invoke(time_UTC_);
    time_SinceOnline_ = engine::Time::realtimeSinceStartup();
    is_Checking_ = false;
}

}  // namespace MyManager::Networking
