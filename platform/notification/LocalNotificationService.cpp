/*
 * Keeps the schedule in memory and writes all of it back to disk after a change.
 * SendNotification() appends an entry; Update() compares fire times with the clock and passes due
 * entries to Deliver(), which shows them and either moves them on or marks them delivered. Nothing
 * fires by itself, so Update() has to be called regularly. Load() brings back entries but no
 * channels, so channels must be registered in each run before anything is sent to them.
 */
#include "platform/notification/LocalNotificationService.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/notification/DesktopNotifier.h"
#include "platform/sdk/ServiceSlot.h"
#include "platform/toast/PlatformToast.h"

namespace platform::notification {
namespace {
using Slot = sdk::ServiceSlot<NotificationService, LocalNotificationService>;
using Json = nlohmann::ordered_json;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

int64_t LocalNowTicks() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Adds the zone's offset to UTC: at an offset of 3600 seconds the result is 36,000,000,000
    // ticks ahead of UTC. Fire times must be on this same local scale to compare correctly.
    return kUnixEpochTicks + (static_cast<int64_t>(now) + local.tm_gmtoff) * kTicksPerSecond;
}

// Readable local time of a tick count, for people looking at the file.
std::string TicksText(int64_t ticks) {
    const std::time_t seconds = static_cast<std::time_t>((ticks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm t{};
    // The ticks already include the local offset, so gmtime_r is used; localtime_r would add it a
    // second time.
    gmtime_r(&seconds, &t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
    return text;
}

bool ShowWithFallback(const std::string& title, const std::string& text) {
    if (ShowDesktopNotification(title, text)) return true;
    // Without a title the text stands alone, with no leading colon.
    toast::PlatformToast::Show(title.empty() ? text : title + ": " + text);
    return true;
}

// A function-local static, so the intent can be stored before any service exists.
std::optional<OpenIntent>& LaunchIntent() {
    static std::optional<OpenIntent> intent;
    return intent;
}

Json ToJson(int id, const std::string& channel, const Notification& n, bool delivered) {
    Json j;
    j["id"] = id;
    j["channel"] = channel;
    j["title"] = n.title;
    j["text"] = n.text;
    j["intent_data"] = n.intentData;
    j["fire_time"] = n.fireTime;
    // Load() reads only fire_time, so editing this text in the file has no effect.
    j["fire_time_local"] = TicksText(n.fireTime);
    // Null marks a one-time notification; Load() accepts only an integer and leaves the field
    // empty otherwise.
    j["repeat_interval"] = n.repeatInterval ? Json(*n.repeatInterval) : Json(nullptr);
    j["delivered"] = delivered;
    return j;
}
}  // namespace

NotificationService& NotificationService::Instance() {
    return Slot::Get();
}
NotificationService* NotificationService::InstanceIfCreated() {
    return Slot::IfCreated();
}
void NotificationService::Install(std::unique_ptr<NotificationService> service) {
    Slot::Install(std::move(service));
}

std::string UntrustedText(const std::string& text, size_t maxBytes) {
    std::string clean;
    // Unsigned, because bytes of 0x80 and above would be negative in a signed char and be dropped,
    // losing UTF-8 text. The limit counts kept bytes: "a", a newline and "b" with a limit of 2
    // give "ab".
    for (unsigned char c : text) {
        if (clean.size() >= maxBytes) break;
        if (c >= 0x20 && c != 0x7f) clean.push_back(static_cast<char>(c));
    }
    return clean;
}

void LocalNotificationService::SetLaunchIntent(std::optional<std::string> intentData) {
    if (!intentData) {
        LaunchIntent().reset();
        return;
    }
    LaunchIntent() = OpenIntent{-1, "", UntrustedText(*intentData, kMaxIntentBytes)};
}

LocalNotificationService::LocalNotificationService(Clock clock)
    : clock_(clock ? std::move(clock) : Clock(LocalNowTicks)), presenter_(ShowWithFallback) {
    // Copied once, so SetLaunchIntent() must run before the service is constructed to have an
    // effect on it.
    launchIntent_ = LaunchIntent();
    Load();
}

namespace {
// A number from the saved schedule that the field can hold, or a refusal of the whole file.
template <class T>
T Whole(const Json& v) {
    if (auto n = engine::JsonReader::Number<T>(v)) return *n;
    throw std::runtime_error("a number is out of range");
}
}  // namespace

void LocalNotificationService::Load() {
    const std::string path = engine::Files::DataDir() + "/" + kFile;
    if (!engine::Files::Exists(path)) return;
    auto text = engine::Files::ReadAll(path);
    // A failed read leaves a null document, which then fails the object check and is reported like
    // any other unreadable schedule.
    Json doc = text ? engine::JsonReader::Parse<Json>(*text) : Json();
    try {
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        // Filled separately and moved into entries_ only after every entry has parsed, so one bad
        // entry discards the saved schedule instead of leaving half of it.
        std::vector<Entry> entries;
        for (const auto& j : doc.at("scheduled")) {
            Entry e;
            e.id = Whole<int>(j.at("id"));
            e.channel = j.at("channel").get<std::string>();
            e.notification.title = j.value("title", "");
            e.notification.text = j.value("text", "");
            e.notification.intentData = j.value("intent_data", "");
            e.notification.fireTime = Whole<int64_t>(j.at("fire_time"));
            // The contains test must come first: operator[] on a const object requires the key to
            // exist.
            if (j.contains("repeat_interval") && j["repeat_interval"].is_number_integer())
                e.notification.repeatInterval = Whole<int64_t>(j["repeat_interval"]);
            e.delivered = j.value("delivered", false);
            entries.push_back(std::move(e));
        }
        entries_ = std::move(entries);
        // Continuing the saved count keeps new ids from matching those of restored entries.
        nextId_ = engine::JsonReader::NumberOr(doc, "next_id", 1);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(kUnreadable) + e.what());
        entries_.clear();
    }
}

void LocalNotificationService::Save() const {
    Json doc;
    doc["next_id"] = nextId_;
    Json channels = Json::array();
    for (const auto& [id, c] : channels_)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"importance", static_cast<int>(c.importance)}});
    doc["channels"] = std::move(channels);
    Json scheduled = Json::array();
    for (const Entry& e : entries_)
        scheduled.push_back(ToJson(e.id, e.channel, e.notification, e.delivered));
    doc["scheduled"] = std::move(scheduled);
    std::string error;
    // A failed write is only logged; the schedule in memory stays in force and the next save
    // writes it in full.
    if (!engine::Files::WriteAtomic(engine::Files::DataDir() + "/" + kFile, doc.dump(2), &error))
        engine::Log::Warning(std::string(kNotSaved) + error);
}

void LocalNotificationService::CancelAllNotifications() {
    // nextId_ is left alone, so an id handed out earlier is not given to a later notification.
    entries_.clear();
    Save();
}

void LocalNotificationService::RegisterNotificationChannel(const Channel& channel) {
    channels_[channel.id] = channel;
    Save();
}

int LocalNotificationService::SendNotification(const Notification& notification,
                                               const std::string& channelId) {
    // Checked before the id is taken, so a refused call changes neither the counter nor the list.
    if (!channels_.count(channelId)) throw std::invalid_argument(kUnregistered + channelId);
    const int id = nextId_++;
    entries_.push_back(Entry{id, channelId, notification, false});
    Save();
    return id;
}

// Delivered one-time entries stay in the list until cancelled, which is what lets this report
// them; a repeating entry reads as Scheduled between showings.
NotificationStatus LocalNotificationService::CheckScheduledNotificationStatus(int id) {
    for (const Entry& e : entries_)
        if (e.id == id) return e.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

void LocalNotificationService::UpdateScheduledNotification(int id, const Notification& notification,
                                                           const std::string& channelId) {
    if (!channels_.count(channelId)) throw std::invalid_argument(kUnregistered + channelId);
    for (Entry& e : entries_)
        if (e.id == id) {
            e.channel = channelId;
            e.notification = notification;
            // Arms an already shown entry again, so it fires at its new time. An unknown id
            // matches nothing and adds no entry.
            e.delivered = false;
        }
    Save();
}

void LocalNotificationService::CancelNotification(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    Save();
}

// The entry is a reference into entries_ while the presenter runs, so a presenter must not send or
// cancel notifications: either could move or remove the element.
void LocalNotificationService::Deliver(Entry& entry) {
    engine::Log::Info(std::string(kDelivered) + entry.notification.title);
    if (presenter_) presenter_(entry.notification.title, entry.notification.text);
    const auto& repeat = entry.notification.repeatInterval;
    // A zero or negative interval would never get past now in the loop below, so it counts as
    // one-time.
    if (repeat && *repeat > 0) {
        const int64_t now = clock_();
        // Skips missed turns: with a fire time of 100, an interval of 30 and now at 165, it steps
        // through 130 and 160 to 190, and the notification was shown once.
        while (entry.notification.fireTime <= now)
            entry.notification.fireTime += *repeat;
    } else {
        entry.delivered = true;
    }
}

void LocalNotificationService::Update() {
    if (entries_.empty()) return;
    const int64_t now = clock_();
    bool changed = false;
    for (Entry& e : entries_) {
        if (e.delivered || e.notification.fireTime > now) continue;
        Deliver(e);
        changed = true;
    }
    // One write covers all entries delivered in this pass, and a pass with nothing due does not
    // touch the disk.
    if (changed) Save();
}

}  // namespace platform::notification
