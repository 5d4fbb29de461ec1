/*
 * Formats each event as one JSON line, appends it to a local log and hands the same text to a
 * collector if an endpoint was set. Sending goes on only through Update(), which must be called
 * regularly. Shared() keeps one sink per stem, so a stem's preferences are read on its first use
 * and again only after ResetShared().
 */
#include "platform/collector/EventSink.h"

#include <chrono>
#include <ctime>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/collector/JsonLinesFile.h"

namespace platform::collector {
namespace {
std::map<std::string, std::shared_ptr<EventSink>>& SharedSinks() {
    static std::map<std::string, std::shared_ptr<EventSink>> sinks;
    return sinks;
}

int64_t SystemMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

EventSink::EventSink(std::string stem, CollectorSettings settings, MillisClock clock,
                     EventCollector::Clock retryClock)
    : stem_(std::move(stem)), clock_(clock ? std::move(clock) : MillisClock(&SystemMillis)) {
    // Without an endpoint no collector exists, so nothing goes to an outbox file. OutboxPath()
    // needs stem_, which the initialiser list has already set.
    if (settings.Enabled())
        collector_ =
            std::make_unique<EventCollector>(std::move(settings), OutboxPath(), std::move(retryClock));
}

std::string EventSink::FilePath() const {
    return engine::Files::DataDir() + "/" + stem_ + ".jsonl";
}

std::string EventSink::OutboxPath() const {
    return engine::Files::DataDir() + "/" + stem_ + ".outbox.jsonl";
}

std::string EventSink::FormatTime(int64_t unixMillis) {
    std::time_t seconds = static_cast<std::time_t>(unixMillis / 1000);
    int millis = static_cast<int>(unixMillis % 1000);
    // Division rounds towards zero, so times before 1970 give a negative rest. For -1 the pair 0 s
    // and -1 ms becomes -1 s and 999 ms, which prints as 1969-12-31T23:59:59.999Z.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

void EventSink::Write(const nlohmann::ordered_json& members) {
    nlohmann::ordered_json line;
    // ordered_json keeps insertion order, which puts "time" first. A member that is itself called
    // "time" replaces this value but keeps the place.
    line["time"] = FormatTime(clock_());
    for (const auto& [key, value] : members.items())
        line[key] = value;
    // Texts from outside (names, reasons) may hold broken UTF-8; they are mended, never fatal.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (!JsonLinesFile::AppendLine(FilePath(), text))
        engine::Log::Error(std::string(kWriteFailed) + FilePath());
    // Runs even when the local append failed, as the outbox is a separate file.
    if (collector_) collector_->Add(text);
}

void EventSink::Update() {
    if (collector_) collector_->Poll();
}

std::shared_ptr<EventSink> EventSink::Shared(const std::string& stem) {
    auto& sinks = SharedSinks();
    auto it = sinks.find(stem);
    if (it != sinks.end()) return it->second;
    auto sink = std::make_shared<EventSink>(stem, CollectorSettings::FromPreferences(stem));
    sinks[stem] = sink;
    return sink;
}

// Sinks still held elsewhere live on; the next Shared() call builds a new one from the current
// preferences.
void EventSink::ResetShared() {
    SharedSinks().clear();
}

}  // namespace platform::collector
