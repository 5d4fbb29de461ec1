#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/SingletonAbstract.h"
#include "services/notification/INotification.h"

namespace MyManager::Plugin::Notification {

// Reminders that bring the player back. At every start it cancels what it scheduled before,
// registers the channels and schedules each notification again from now, skipping fire times in
// the past, inside the do-not-disturb window or (no-spam) less than 12 hours away. It also notes
// whether this start came from a tapped notification.
class NotificationManager : public SingletonAbstract<NotificationManager> {
  public:
    // Set in the scene (see LoadAuthored); an absent entry is a slot left empty.
    bool isEnable = true;
    std::vector<std::optional<INotificationChannel>> notificationChannels;
    std::vector<std::optional<INotification>> notifications;
    std::string distrurbStartString;
    std::string distrurbEndString;

    void LateStart() override;

    static bool IsApplicationOpenByNotification() { return isApplicationOpenByNotification; }
    static void IsApplicationOpenByNotification(bool value) { isApplicationOpenByNotification = value; }
    // Untrusted text from outside: kept as data, never used as a path or link.
    const std::string& NotificationIntentData() const { return notificationIntentData; }

    void Check_IsApplicationOpenByNotification();
    void Register_NotificationChannel(const INotificationChannel& channel);
    platform::notification::Notification Create_AndroidNotification(const INotification& notification) const;
    void Send_Notification(INotification& notification);
    void GameManager_OnAppFocus_True();
    void Check_ScheduledNotificationStatus(int32_t identifier, int notification_Index);

    // Time of day in the window from start to end (both included; wraps midnight when start is
    // after end; no window when they are equal).
    static bool InDoNotDisturb(int64_t timeOfDay, int64_t start, int64_t end);
    // Fills the scene fields from an authored JSON file; a bad file leaves them as they are.
    bool LoadAuthored(const std::string& assetPath);
    // The 14 teasers a notification with random content draws from.
    static const std::vector<std::string>& randomContent();
    static const std::vector<std::string>& randomDailyContent();

    int64_t DistrurbStart() const { return distrurbStart; }
    int64_t DistrurbEnd() const { return distrurbEnd; }

    static constexpr const char* kAuthoredAsset = "data/notifications.json";
    static constexpr const char* kContentAsset = "data/notification_texts.json";
    static constexpr int64_t kSpamTicks = 12 * 3'600 * 10'000'000LL;
    static constexpr const char* kBadAuthored = "Notification lists unreadable: ";
    static constexpr const char* kZeroRepeat = "Repeating notification refused (interval is not positive): ";

  protected:
    void LateAwake() override { isApplicationOpenByNotification = false; }

  private:
    static int64_t Now();

    int64_t distrurbStart = 0;
    int64_t distrurbEnd = 0;
    std::string notificationIntentData;
    inline static bool isApplicationOpenByNotification = false;
};

}  // namespace MyManager::Plugin::Notification
