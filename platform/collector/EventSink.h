#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/collector/CollectorSettings.h"
#include "platform/collector/EventCollector.h"

namespace platform::collector {

// A local event log: every line goes to "<stem>.jsonl" in the data folder and, when a collector
// endpoint is set, through "<stem>.outbox.jsonl" to the collector. Main thread only.
class EventSink {
  public:
    using MillisClock = std::function<int64_t()>;

    explicit EventSink(std::string stem, CollectorSettings settings = {}, MillisClock clock = {},
                       EventCollector::Clock retryClock = {});

    // Writes the line with "time" (UTC, ISO 8601 with milliseconds) in front of its members.
    void Write(const nlohmann::ordered_json& members);
    void Update();

    std::string FilePath() const;
    std::string OutboxPath() const;
    EventCollector* Collector() { return collector_.get(); }

    // The sink the local services of one kind share (the stem names the file), set up from the
    // preference store the first time it is asked for.
    static std::shared_ptr<EventSink> Shared(const std::string& stem);
    static void ResetShared();
    static std::string FormatTime(int64_t unixMillis);

    static constexpr const char* kWriteFailed = "Cannot append an event line to ";

  private:
    std::string stem_;
    MillisClock clock_;
    std::unique_ptr<EventCollector> collector_;
};

}  // namespace platform::collector
