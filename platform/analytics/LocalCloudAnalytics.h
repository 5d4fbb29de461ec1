#pragma once

#include <nlohmann/json.hpp>

#include <memory>

#include "platform/analytics/CloudAnalytics.h"
#include "platform/collector/EventSink.h"

namespace platform::analytics {

// Desktop stand-in: one JSON line per event in "analytics.jsonl" (name, parameters, the user
// properties set so far, time, install id), also posted to a collector when one is configured.
class LocalCloudAnalytics : public CloudAnalytics {
  public:
    explicit LocalCloudAnalytics(std::shared_ptr<collector::EventSink> sink = {});

    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void Update() override { sink_->Update(); }

    collector::EventSink& Sink() { return *sink_; }
    static constexpr const char* kStem = "analytics";
    static constexpr size_t kMaxNameLength = 40;
    static constexpr const char* kRejectedName = "Analytics event name a back-end would reject: ";

  private:
    std::shared_ptr<collector::EventSink> sink_;
    bool collecting_ = true;
    std::string userId_;
    nlohmann::ordered_json userProperties_ = nlohmann::ordered_json::object();
};

}  // namespace platform::analytics
