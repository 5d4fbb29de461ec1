#pragma once

#include <memory>
#include <optional>

#include "platform/attribution/AttributionEvent.h"

namespace platform::attribution {

// The attribution SDK. It is started outside the game's code (by the program at start-up);
// until then the game drops what it would send.
class AttributionSdk {
  public:
    virtual ~AttributionSdk() = default;

    virtual bool IsStarted() const = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    virtual std::optional<Attribution> GetAttribution() const = 0;
    virtual void Update() {}

    static AttributionSdk& Instance();
    static AttributionSdk* InstanceIfCreated();
    static void Install(std::unique_ptr<AttributionSdk> sdk);
};

}  // namespace platform::attribution
