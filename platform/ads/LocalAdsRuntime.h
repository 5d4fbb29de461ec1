#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/ads/LocalAdsConfig.h"
#include "platform/sdk/RealTimeTimers.h"

namespace platform::ads {

// What the desktop stand-in's SDK object and its ads share: the settings, the fill draws and the
// timers of answers still on their way. Ads and banner views hold it, so they stay usable when
// the SDK object is replaced.
class LocalAdsRuntime {
  public:
    explicit LocalAdsRuntime(LocalAdsConfig config);

    const LocalAdsConfig& config() const { return config_; }
    // Whether the next load of the format is filled (counts the load).
    bool DrawFill(AdFormat format);
    // Whether the next show fails.
    bool DrawShowFailure();
    // Runs the answer after the delay in real seconds (at the next pump when 0).
    void After(double seconds, std::function<void()> answer);
    void Pump();

  private:
    LocalAdsConfig config_;
    std::mt19937 random_;
    int loads_[3] = {0, 0, 0};
    sdk::RealTimeTimers timers_;
};

}  // namespace platform::ads
