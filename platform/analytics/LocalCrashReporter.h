/*
 * Declares the crash reporter that writes to an event sink it holds through a shared pointer, so
 * the sink may have other owners.
 */
#pragma once

#include <memory>

#include "platform/analytics/CrashReporter.h"
#include "platform/collector/EventSink.h"

namespace platform::analytics {

// Desktop stand-in: handled errors and messages as JSON lines in "crash_reports.jsonl".
class LocalCrashReporter : public CrashReporter {
  public:
    explicit LocalCrashReporter(std::shared_ptr<collector::EventSink> sink = {});

    void SetCrashlyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void RecordException(const std::string& type, const std::string& message) override;
    void Log(const std::string& message) override;

    static constexpr const char* kStem = "crash_reports";

  private:
    std::shared_ptr<collector::EventSink> sink_;
    // Starts on, so reports are written even if nobody ever calls the switch.
    bool collecting_ = true;
};

}  // namespace platform::analytics
