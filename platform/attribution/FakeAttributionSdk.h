/*
 * Lets a test set the answers through public fields and read back what was tracked, in call order
 * for each kind.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/attribution/AttributionSdk.h"

namespace platform::attribution {

// A scriptable attribution SDK for tests.
class FakeAttributionSdk : public AttributionSdk {
  public:
    bool IsStarted() const override { return started; }
    void TrackEvent(const AttributionEvent& event) override { events.push_back(event); }
    void TrackAdRevenue(const AdRevenue& revenue) override { adRevenues.push_back(revenue); }
    std::optional<Attribution> GetAttribution() const override { return attribution; }

    // Only answers IsStarted; tracking calls are recorded even while this is false, so callers
    // must do the check themselves.
    bool started = true;
    std::optional<Attribution> attribution;
    std::vector<AttributionEvent> events;
    std::vector<AdRevenue> adRevenues;
};

}  // namespace platform::attribution
