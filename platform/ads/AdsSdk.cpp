/*
 * Computes adaptive banner sizes and gives access to the one shared SDK object, which the service
 * slot holds.
 */
#include "platform/ads/AdsSdk.h"

#include <cmath>

#include "platform/ads/LocalAdsSdk.h"
#include "platform/display/ScreenMetrics.h"
#include "platform/sdk/ServiceSlot.h"

namespace platform::ads {
namespace {
using Slot = sdk::ServiceSlot<AdsSdk, LocalAdsSdk>;
}  // namespace

AdSize AdsSdk::PortraitAnchoredAdaptiveSize(int width) const {
    const display::ScreenMetrics m = display::ScreenMetrics::Current();
    // At 160 dpi one unit is one pixel; 1080 pixels at 420 dpi make a density of 2.625 and a width
    // of 411 units.
    const float density = m.dpi / 160.0f;
    const int fullWidth = static_cast<int>(std::lround(m.widthPixels / density));
    AdSize size;
    size.width = width < 0 ? fullWidth : width;
    // The adaptive height grows with the width, between the phone and tablet banner heights.
    size.height = std::clamp(static_cast<int>(std::lround(size.width * 0.15f)), 50, 90);
    size.adaptive = true;
    return size;
}

AdsSdk& AdsSdk::Instance() {
    return Slot::Get();
}

AdsSdk* AdsSdk::InstanceIfCreated() {
    return Slot::IfCreated();
}

void AdsSdk::Install(std::unique_ptr<AdsSdk> sdk) {
    Slot::Install(std::move(sdk));
}

}  // namespace platform::ads
