#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/Parameter.h"

namespace platform::analytics {

// The cloud SDK's analytics service. The game reaches it only through its own wrapper, which drops
// every call until the cloud start-up has succeeded.
class CloudAnalytics {
  public:
    virtual ~CloudAnalytics() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    // Per-frame work of the service (uploads); called by the SDK pump.
    virtual void Update() {}

    // The service's own standard screen-view event and its two parameters.
    static constexpr const char* kEventScreenView = "screen_view";
    static constexpr const char* kParameterScreenName = "screen_name";
    static constexpr const char* kParameterScreenClass = "screen_class";

    // The installed service; the local one (JSON lines in the data folder) unless another is installed.
    static CloudAnalytics& Instance();
    static CloudAnalytics* InstanceIfCreated();
    // Null goes back to the local service on next use.
    static void Install(std::unique_ptr<CloudAnalytics> service);
};

}  // namespace platform::analytics
