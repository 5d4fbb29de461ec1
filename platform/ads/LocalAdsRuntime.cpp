/*
 * Draws load fills and show failures from one seeded random generator and passes delayed answers
 * to the timers, which Pump runs.
 */
#include "platform/ads/LocalAdsRuntime.h"

#include <algorithm>

namespace platform::ads {

LocalAdsRuntime::LocalAdsRuntime(LocalAdsConfig config) : config_(std::move(config)), random_(config_.seed) {}

bool LocalAdsRuntime::DrawFill(AdFormat format) {
    const LocalAdsConfig::PerFormat& f = config_.For(format);
    const int index = ++loads_[static_cast<int>(format)];
    // The load is counted before this test: with failFirstLoads at 2, loads 1 and 2 fail without a
    // random draw and load 3 is the first to draw.
    if (index <= f.failFirstLoads) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < f.fillRate || f.fillRate >= 1.0;
}

bool LocalAdsRuntime::DrawShowFailure() {
    if (config_.showFailRate <= 0) return false;
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < config_.showFailRate;
}

void LocalAdsRuntime::After(double seconds, std::function<void()> answer) {
    timers_.After(seconds, std::move(answer));
}

void LocalAdsRuntime::Pump() {
    timers_.Pump();
}

}  // namespace platform::ads
