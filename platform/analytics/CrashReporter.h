#pragma once

#include <memory>
#include <string>

namespace platform::analytics {

// The cloud SDK's crash reporter: handled errors and breadcrumb messages.
class CrashReporter {
  public:
    virtual ~CrashReporter() = default;

    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
    // A handled (non-fatal) error.
    virtual void RecordException(const std::string& type, const std::string& message) = 0;
    virtual void Log(const std::string& message) = 0;

    static CrashReporter& Instance();
    static void Install(std::unique_ptr<CrashReporter> reporter);
};

}  // namespace platform::analytics
