#pragma once

#include <memory>

#include "platform/attribution/AttributionSdk.h"
#include "platform/collector/EventSink.h"

namespace platform::attribution {

// Desktop stand-in: started when made, every install is organic, events and ad revenue are JSON
// lines of "attribution.jsonl" (also posted to a collector when one is configured).
class LocalAttributionSdk : public AttributionSdk {
  public:
    explicit LocalAttributionSdk(std::shared_ptr<collector::EventSink> sink = {});

    bool IsStarted() const override { return true; }
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    std::optional<Attribution> GetAttribution() const override { return Attribution{"Organic", ""}; }
    void Update() override { sink_->Update(); }

    static constexpr const char* kStem = "attribution";

  private:
    std::shared_ptr<collector::EventSink> sink_;
};

}  // namespace platform::attribution
