/*
 * Loads the authored channels and reminders, turns each reminder into a platform notification and
 * keeps the schedule up to date. LoadAuthored has to run before LateStart, which parses the quiet
 * window, clears the old schedule, registers the channels and sends the reminders.
 * Send_Notification stores the service's identifier in the reminder, and the focus check later
 * uses it to ask for the status. Calls to the platform service run inside Reported, so one failing
 * call does not stop the rest.
 */
#include "services/notification/NotificationManager.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "framework/time/DateTime.h"
#include "platform/notification/LocalNotificationService.h"
#include "services/gameanalytics/GameAnalyticsManager.h"

namespace MyManager::Plugin::Notification {
namespace {
using GameAnalytics::GameAnalyticsManager;
using platform::notification::NotificationService;
using platform::notification::NotificationStatus;
using Json = nlohmann::json;

// Runs the call at once, so lambdas may capture locals by reference. A std::exception is logged
// and swallowed, and the caller goes on as if the call had returned; other thrown types pass
// through.
template <class F>
void Reported(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        GameAnalyticsManager::LogException(e);
    }
}

int64_t TimeOfDay(int64_t ticks) {
    // The remainder takes the sign of ticks in C++, so a negative input is moved up by a day: -1
    // becomes the last tick of the day.
    const int64_t t = ticks % DateTime::TicksPerDay;
    return t < 0 ? t + DateTime::TicksPerDay : t;
}

// Both lists come from the same asset and are filled in order, so a bad daily list still leaves
// the random one usable.
struct Texts {
    std::vector<std::string> random;
    std::vector<std::string> daily;
};

const Texts& LoadedTexts() {
    // Built once, on first use. A failed load is kept too: the lists then stay empty for the rest
    // of the run, and reminders fall back to their own text.
    static const Texts texts = [] {
        Texts t;
        auto text = engine::Resources::LoadText(NotificationManager::kContentAsset);
        // A missing asset becomes a JSON null, on which at() throws, so it ends in the same error
        // log as a missing key.
        auto doc = text ? engine::JsonReader::Parse<Json>(*text) : Json();
        try {
            t.random = doc.at("randomContent").get<std::vector<std::string>>();
            t.daily = doc.at("randomDailyContent").get<std::vector<std::string>>();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(NotificationManager::kBadAuthored) + e.what());
        }
        return t;
    }();
    return texts;
}

// An absent key leaves the field at its default. A value of the wrong type, null included, throws
// and is handled by LoadAuthored, which then rejects the whole file.
template <class T>
void Member(const Json& j, const char* name, T& field) {
    if (auto it = j.find(name); it != j.end()) field = it->get<T>();
}

INotificationChannel ChannelFrom(const Json& j) {
    INotificationChannel c;
    Member(j, "enabled", c.enabled);
    Member(j, "id", c.id);
    Member(j, "name", c.name);
    Member(j, "description", c.description);
    // The enums are stored as numbers in the JSON. Starting from the current values keeps the
    // defaults when a key is absent.
    int importance = static_cast<int>(c.importance), visibility = static_cast<int>(c.lockScreenVisibility);
    Member(j, "importance", importance);
    Member(j, "lockScreenVisibility", visibility);
    c.importance = static_cast<platform::notification::Importance>(importance);
    c.lockScreenVisibility = static_cast<platform::notification::LockScreenVisibility>(visibility);
    Member(j, "canBypassDnd", c.canBypassDnd);
    Member(j, "canShowBadge", c.canShowBadge);
    Member(j, "enableLights", c.enableLights);
    Member(j, "enableVibration", c.enableVibration);
    Member(j, "vibrationPattern", c.vibrationPattern);
    return c;
}

// Keys must match the field names exactly, since a misspelt one silently means the default. Style,
// colour, group summary, alert behaviour and stopwatch are not read from the file, and identifier
// stays -1 until the reminder is sent.
INotification NotificationFrom(const Json& j) {
    INotification n;
    Member(j, "name", n.name);
    Member(j, "channel_Id", n.channel_Id);
    Member(j, "title", n.title);
    Member(j, "use_RandomContent", n.use_RandomContent);
    Member(j, "text", n.text);
    Member(j, "intentData", n.intentData);
    Member(j, "fireTime_Str", n.fireTime_Str);
    Member(j, "use_FireTimeDelay", n.use_FireTimeDelay);
    Member(j, "fireTimeDelay_FireTime_Str", n.fireTimeDelay_FireTime_Str);
    Member(j, "fireTimeDelay_DelayTime_Str", n.fireTimeDelay_DelayTime_Str);
    Member(j, "use_fireTimeCountdown", n.use_fireTimeCountdown);
    Member(j, "fireTimeCountdown_Str", n.fireTimeCountdown_Str);
    Member(j, "use_RepeatInterval", n.use_RepeatInterval);
    Member(j, "repeatInterval_Str", n.repeatInterval_Str);
    Member(j, "use_NotDistrurb", n.use_NotDistrurb);
    Member(j, "use_NotSpam", n.use_NotSpam);
    Member(j, "smallIcon", n.smallIcon);
    Member(j, "largeIcon", n.largeIcon);
    Member(j, "number", n.number);
    Member(j, "sortKey", n.sortKey);
    Member(j, "group", n.group);
    Member(j, "shouldAutoCancel", n.shouldAutoCancel);
    return n;
}
}  // namespace

const std::vector<std::string>& NotificationManager::randomContent() {
    return LoadedTexts().random;
}

const std::vector<std::string>& NotificationManager::randomDailyContent() {
    return LoadedTexts().daily;
}

int64_t NotificationManager::Now() {
    return DateTime::Now().Ticks();
}

bool NotificationManager::LoadAuthored(const std::string& assetPath) {
    auto text = engine::Resources::LoadText(assetPath);
    auto doc = text ? engine::JsonReader::Parse<Json>(*text) : Json();
    try {
        if (!doc.is_object()) throw std::runtime_error("not a JSON object: " + assetPath);
        // Everything is parsed into locals first and copied to the members only at the end, so an
        // error in a late entry cannot leave half of a new file mixed with the old settings.
        std::vector<std::optional<INotificationChannel>> channels;
        // Both arrays must be present, though they may be empty. A null entry becomes an empty
        // slot instead of being skipped, which keeps the positions of the others.
        for (const auto& j : doc.at("notificationChannels"))
            channels.push_back(j.is_null() ? std::nullopt : std::optional(ChannelFrom(j)));
        std::vector<std::optional<INotification>> list;
        for (const auto& j : doc.at("notifications"))
            list.push_back(j.is_null() ? std::nullopt : std::optional(NotificationFrom(j)));
        // Starts from the current values, so these three keys are optional and an absent one
        // changes nothing.
        bool enable = isEnable;
        std::string start = distrurbStartString, end = distrurbEndString;
        Member(doc, "isEnable", enable);
        Member(doc, "distrurbStartString", start);
        Member(doc, "distrurbEndString", end);
        isEnable = enable;
        distrurbStartString = start;
        distrurbEndString = end;
        notificationChannels = std::move(channels);
        notifications = std::move(list);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kBadAuthored) + e.what());
        return false;
    }
}

void NotificationManager::LateStart() {
    // When disabled, nothing below happens: earlier schedules are not cancelled and isInitialized
    // is not set here.
    if (!isEnable) return;
    // Must come before the sends, which test against the parsed window. Two empty or unreadable
    // texts both give 0, and equal ends mean no window.
    distrurbStart = ParseTimeSpanOrZero(distrurbStartString);
    distrurbEnd = ParseTimeSpanOrZero(distrurbEndString);
    Check_IsApplicationOpenByNotification();
    // Clearing first keeps reminders from an earlier start from piling up next to the ones
    // scheduled below.
    Reported([] { NotificationService::Instance().CancelAllNotifications(); });
    // Channels go before notifications because Android 8 and later does not show a notification
    // whose channel does not exist.
    for (const auto& channel : notificationChannels)
        if (channel) Register_NotificationChannel(*channel);
    for (auto& notification : notifications)
        if (notification) Send_Notification(*notification);
    isInitialized = true;
}

void NotificationManager::Check_IsApplicationOpenByNotification() {
    Reported([this] {
        auto intent = NotificationService::Instance().GetLastNotificationIntent();
        // No intent means a normal start; the flag then keeps the false that LateAwake gave it.
        if (!intent) return;
        isApplicationOpenByNotification = true;
        notificationIntentData = platform::notification::UntrustedText(
            intent->intentData, platform::notification::LocalNotificationService::kMaxIntentBytes);
    });
}

void NotificationManager::Register_NotificationChannel(const INotificationChannel& c) {
    platform::notification::Channel channel;
    channel.id = c.id;
    channel.name = c.name;
    channel.description = c.description;
    channel.importance = c.importance;
    channel.lockScreenVisibility = c.lockScreenVisibility;
    channel.canBypassDnd = c.canBypassDnd;
    channel.canShowBadge = c.canShowBadge;
    channel.enableLights = c.enableLights;
    channel.enableVibration = c.enableVibration;
    // A pattern is passed on only when vibration is on and one was authored; otherwise the
    // platform channel keeps its own default.
    if (c.enableVibration && !c.vibrationPattern.empty()) channel.vibrationPattern = c.vibrationPattern;
    Reported([&] { NotificationService::Instance().RegisterNotificationChannel(channel); });
}

platform::notification::Notification NotificationManager::Create_AndroidNotification(
    const INotification& n) const {
    platform::notification::Notification out;
    out.title = n.title;
    const auto& teasers = randomContent();
    // Drawn anew on each call, so rebuilding a scheduled reminder can also change its text. An
    // empty list falls back to the authored text.
    if (n.use_RandomContent && !teasers.empty())
        out.text = teasers[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(teasers.size())))];
    else
        out.text = n.text;
    out.intentData = n.intentData;
    const int64_t now = Now();
    // The countdown wins over the delay, and the delay over the fixed date. In the delay case, now
    // minus its time of day is today's midnight: at 15:00, with fire time 20:00 and delay "1", the
    // result is 20:00 tomorrow.
    if (n.use_fireTimeCountdown)
        out.fireTime = now + n.FireTimeCountdown();
    else if (n.use_FireTimeDelay)
        out.fireTime = now + (n.FireTimeDelay_FireTime() - TimeOfDay(now)) + n.FireTimeDelay_DelayTime();
    else
        out.fireTime = n.FireTime();
    // Left unset for a one-off; Send_Notification tells the two kinds apart by whether it holds a
    // value.
    if (n.use_RepeatInterval) out.repeatInterval = n.RepeatInterval();
    out.smallIcon = n.smallIcon;
    out.largeIcon = n.largeIcon;
    out.style = n.style;
    out.number = n.number;
    out.sortKey = n.sortKey;
    out.groupSummary = n.groupSummary;
    out.group = n.group;
    out.groupAlertBehaviour = n.groupAlertBehaviour;
    out.usesStopwatch = n.usesStopwatch;
    out.shouldAutoCancel = n.shouldAutoCancel;
    if (n.use_Color) out.color = n.color_HeaderImg;
    return out;
}

bool NotificationManager::InDoNotDisturb(int64_t timeOfDay, int64_t start, int64_t end) {
    // A window from 22:00 to 08:00 has its start after its end, so being past either bound is
    // enough: 23:00 and 03:00 are inside, 12:00 is not.
    if (start > end) return timeOfDay >= start || timeOfDay <= end;
    if (start < end) return timeOfDay >= start && timeOfDay <= end;
    return false;
}

// Applies the scheduling rules and records the outcome in the notification: the service's
// identifier if it was sent, -1 if it was refused.
void NotificationManager::Send_Notification(INotification& notification) {
    const auto built = Create_AndroidNotification(notification);
    const int64_t now = Now();
    const int64_t fire = built.fireTime;
    // An interval of zero would repeat without end.
    if (built.repeatInterval && *built.repeatInterval <= 0) {
        engine::Log::Warning(std::string(kZeroRepeat) + notification.name);
        notification.identifier = -1;
        return;
    }
    // A one-off has to lie in the future, while a repeating one may start in the past. The quiet
    // window is tested against the first fire time only, not the repeats.
    bool timely = built.repeatInterval.has_value() || fire > now;
    if (notification.use_NotDistrurb && InDoNotDisturb(TimeOfDay(fire), distrurbStart, distrurbEnd))
        timely = false;
    // The limit is strict: 11:59 ahead is refused, a full 12 hours is not. A past fire time gives
    // a negative difference and counts as spam as well, so a repeating reminder with use_NotSpam
    // also needs a distant first fire.
    const bool spam = notification.use_NotSpam && fire - now < kSpamTicks;
    if (spam || !timely) {
        notification.identifier = -1;
        return;
    }
    // If the service throws, the assignment does not happen and identifier keeps its previous
    // value.
    Reported([&] {
        notification.identifier =
            NotificationService::Instance().SendNotification(built, notification.channel_Id);
    });
}

void NotificationManager::GameManager_OnAppFocus_True() {
    for (size_t i = 0; i < notifications.size(); ++i)
        if (notifications[i])
            Check_ScheduledNotificationStatus(notifications[i]->identifier, static_cast<int>(i));
}

void NotificationManager::Check_ScheduledNotificationStatus(int32_t identifier, int notification_Index) {
    // The index comes from outside when this is called directly, so range and empty slot are both
    // checked before use.
    if (notification_Index < 0 || notification_Index >= static_cast<int>(notifications.size())) return;
    // A reference, not a copy: Send_Notification writes the new identifier into the stored
    // reminder, where the next focus check reads it.
    auto& slot = notifications[static_cast<size_t>(notification_Index)];
    if (!slot) return;
    Reported([&] {
        NotificationService& service = NotificationService::Instance();
        switch (service.CheckScheduledNotificationStatus(identifier)) {
            // The service does not know this identifier, so the reminder is built again and goes
            // through all the rules of Send_Notification.
            case NotificationStatus::Unknown:
                Send_Notification(*slot);
                break;
            case NotificationStatus::Scheduled:
                // A countdown runs from the last time the player was here, so each return to the
                // app pushes it back. With a countdown of 24 hours, focus at 10:00 moves it to
                // 10:00 tomorrow. The other kinds keep their schedule.
                if (slot->use_fireTimeCountdown)
                    service.UpdateScheduledNotification(identifier, Create_AndroidNotification(*slot),
                                                        slot->channel_Id);
                break;
            // Already shown, so it is cancelled now that the player is back. It is not scheduled
            // again in this pass.
            case NotificationStatus::Delivered:
                service.CancelNotification(identifier);
                break;
            default:
                break;
        }
    });
}

}  // namespace MyManager::Plugin::Notification
