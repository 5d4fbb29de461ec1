#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/notification/NotificationService.h"

namespace platform::notification {

// Desktop stand-in. Registered channels and scheduled notifications with their fire times are
// kept in "notifications.json" in the data folder. While the game runs, a notification whose
// time has come is shown through the desktop's notification service when a session bus is there,
// else as the in-game toast; a repeating one moves on by its interval.
class LocalNotificationService : public NotificationService {
  public:
    using Clock = std::function<int64_t()>;  // local-clock ticks
    // Shows one notification; false when it could not be shown.
    using Presenter = std::function<bool(const std::string& title, const std::string& text)>;

    explicit LocalNotificationService(Clock clock = {});

    void CancelAllNotifications() override;
    std::optional<OpenIntent> GetLastNotificationIntent() override { return launchIntent_; }
    void RegisterNotificationChannel(const Channel& channel) override;
    int SendNotification(const Notification& notification, const std::string& channelId) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) override;
    void UpdateScheduledNotification(int id, const Notification& notification,
                                     const std::string& channelId) override;
    void CancelNotification(int id) override;
    void Update() override;

    // The start option that stands in for a tapped notification; its text is kept as data only.
    static void SetLaunchIntent(std::optional<std::string> intentData);
    // Replaces the desktop and toast presenters (tests).
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    static constexpr const char* kFile = "notifications.json";
    static constexpr size_t kMaxIntentBytes = 256;
    static constexpr const char* kUnregistered = "Notification channel not registered: ";
    static constexpr const char* kUnreadable = "Notification schedule unreadable, starting empty: ";
    static constexpr const char* kNotSaved = "Notification schedule not saved: ";
    static constexpr const char* kDelivered = "Notification shown: ";

  private:
    struct Entry {
        int id = 0;
        std::string channel;
        Notification notification;
        bool delivered = false;
    };
    void Load();
    void Save() const;
    void Deliver(Entry& entry);

    Clock clock_;
    Presenter presenter_;
    int nextId_ = 1;
    std::map<std::string, Channel> channels_;
    std::vector<Entry> entries_;
    std::optional<OpenIntent> launchIntent_;
    double sinceCheck_ = 0;
};

// Cleans outside text for keeping as data: printable characters only, at most maxBytes.
std::string UntrustedText(const std::string& text, size_t maxBytes);

}  // namespace platform::notification
