/*
 * Records crash reporter calls in public vectors, one per kind of call, so order is kept within a
 * kind but not between kinds. Switching collection off is only noted; later errors and messages
 * are still stored.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/CrashReporter.h"

namespace platform::analytics {

// Captures handled errors and messages for tests.
class FakeCrashReporter : public CrashReporter {
  public:
    void SetCrashlyticsCollectionEnabled(bool enabled) override { collectionSwitches.push_back(enabled); }
    void RecordException(const std::string& type, const std::string& message) override {
        exceptions.emplace_back(type, message);
    }
    void Log(const std::string& message) override { messages.push_back(message); }

    std::vector<std::pair<std::string, std::string>> exceptions;
    std::vector<std::string> messages;
    std::vector<bool> collectionSwitches;
};

}  // namespace platform::analytics
