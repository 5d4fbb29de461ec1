#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/notification/NotificationService.h"

namespace MyManager::Plugin::Notification {

// The one channel id both records default to, so a notification left at its default finds the
// channel left at its default.
inline constexpr const char* kDefaultChannelId = "Channel_id";

// One channel as authored for the scene.
struct INotificationChannel {
    bool enabled = true;
    std::string id = kDefaultChannelId;
    std::string name = "Default Channel";
    std::string description = "Generic notifications";
    platform::notification::Importance importance = platform::notification::Importance::Default;
    platform::notification::LockScreenVisibility lockScreenVisibility =
        platform::notification::LockScreenVisibility::Public;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = true;
    std::vector<int64_t> vibrationPattern;
};

// One reminder as authored for the scene. Times are kept as text; the properties parse them on
// every read (a text that does not parse gives zero, or the smallest date).
struct INotification {
    std::string name;
    int32_t identifier = -1;
    std::string channel_Id = kDefaultChannelId;
    std::string title = "SomeTitle";
    bool use_RandomContent = true;
    std::string text = "SomeText";
    std::string intentData;
    std::string fireTime_Str;
    bool use_FireTimeDelay = false;
    std::string fireTimeDelay_FireTime_Str;
    std::string fireTimeDelay_DelayTime_Str;
    bool use_fireTimeCountdown = false;
    std::string fireTimeCountdown_Str;
    bool use_RepeatInterval = false;
    std::string repeatInterval_Str;
    bool use_NotDistrurb = true;
    bool use_NotSpam = true;
    std::string smallIcon;
    std::string largeIcon;
    platform::notification::NotificationStyle style = platform::notification::NotificationStyle::None;
    bool use_Color = false;
    uint32_t color_HeaderImg = 0xFFFFFFFFu;
    int32_t number = 0;
    std::string sortKey;
    bool groupSummary = false;
    std::string group = "group";
    platform::notification::GroupAlertBehaviour groupAlertBehaviour =
        platform::notification::GroupAlertBehaviour::GroupAlertSummary;
    bool usesStopwatch = false;
    bool shouldAutoCancel = false;

    // Local-clock ticks; "dd/MM/yyyy[ HH:mm[:ss]]", day before month.
    int64_t FireTime() const;
    int64_t FireTimeDelay_FireTime() const;
    int64_t FireTimeDelay_DelayTime() const;
    int64_t FireTimeCountdown() const;
    int64_t RepeatInterval() const;
};

// A time span in the invariant form "[-][d.]hh:mm[:ss[.fffffff]]" or whole days "d", as ticks.
bool TryParseTimeSpan(const std::string& text, int64_t& ticks);
int64_t ParseTimeSpanOrZero(const std::string& text);
// "dd/MM/yyyy[ HH:mm[:ss]]" as local ticks; 0 (the smallest date) when it does not parse.
int64_t ParseFireTime(const std::string& text);

}  // namespace MyManager::Plugin::Notification
