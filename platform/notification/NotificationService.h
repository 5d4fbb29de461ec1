#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::notification {

enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Private = -1000, Secret = -1, Public = 1 };
enum class NotificationStyle { None = 0, BigTextStyle = 2 };
enum class GroupAlertBehaviour { GroupAlertAll = 0, GroupAlertSummary = 1, GroupAlertChildren = 2 };
enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = true;
    std::vector<int64_t> vibrationPattern;
};

// A local notification as the phone's service takes it. Times are local-clock ticks
// (100 ns since the start of year 1), as the game's saved times are.
struct Notification {
    std::string title;
    std::string text;
    std::string intentData;
    int64_t fireTime = 0;
    // Ticks between repeats; none for a one-off.
    std::optional<int64_t> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
    NotificationStyle style = NotificationStyle::None;
    std::optional<uint32_t> color;
    int number = 0;
    std::string sortKey;
    bool groupSummary = false;
    std::string group;
    GroupAlertBehaviour groupAlertBehaviour = GroupAlertBehaviour::GroupAlertSummary;
    bool usesStopwatch = false;
    bool shouldAutoCancel = false;
};

struct OpenIntent {
    int id = -1;
    std::string channel;
    std::string intentData;
};

// The phone's local notification service.
class NotificationService {
  public:
    virtual ~NotificationService() = default;

    virtual void CancelAllNotifications() = 0;
    // The notification the application was opened from; none for a normal start.
    virtual std::optional<OpenIntent> GetLastNotificationIntent() = 0;
    virtual void RegisterNotificationChannel(const Channel& channel) = 0;
    // Returns the new notification's id. Throws std::invalid_argument for a channel that was
    // never registered, so the caller reports the send instead of losing it.
    virtual int SendNotification(const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) = 0;
    virtual void UpdateScheduledNotification(int id, const Notification& notification,
                                             const std::string& channelId) = 0;
    virtual void CancelNotification(int id) = 0;
    // Per-frame work (delivering what is due); called by the SDK pump.
    virtual void Update() {}

    static NotificationService& Instance();
    static NotificationService* InstanceIfCreated();
    static void Install(std::unique_ptr<NotificationService> service);
};

}  // namespace platform::notification
