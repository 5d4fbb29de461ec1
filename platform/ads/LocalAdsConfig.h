#pragma once

#include <cstdint>
#include <string>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

// How the desktop stand-in of the advertising SDK behaves: read from "data/ads_local.json" in
// the assets, with the keys of the same file in the data folder taking precedence.
struct LocalAdsConfig {
    struct PerFormat {
        // Share of loads that are filled, 0 to 1.
        double fillRate = 1;
        // This many first loads of the run fail whatever the fill rate.
        int failFirstLoads = 0;
        // Worth of one impression in micro-units of US dollars.
        int64_t revenueMicros = 0;
        // Seconds the card shows before it can be closed (interstitial) or pays (rewarded).
        double countdownSeconds = 5;
    };

    double initializeSeconds = 0.3;
    double loadSeconds = 0.5;
    // Share of shows that fail, 0 to 1.
    double showFailRate = 0;
    std::string loadErrorMessage = "No fill.";
    AdValue::PrecisionType precision = AdValue::PrecisionType::Estimated;
    uint32_t seed = 1;
    PerFormat interstitial;
    PerFormat rewarded;
    PerFormat banner;

    const PerFormat& For(AdFormat format) const;

    // The assets' file, overridden key by key by the data folder's; a file that cannot be read
    // is logged and leaves the values as they were.
    static LocalAdsConfig Load();
    // Applies the keys of one JSON object; false (and nothing changed) when it does not parse.
    bool Apply(const std::string& jsonText);

    static constexpr const char* kAssetFile = "data/ads_local.json";
    static constexpr const char* kDataFile = "ads_local.json";
    static constexpr const char* kBadNumber = "Ads stand-in: a number out of range was ignored: ";
    static constexpr const char* kUnreadable = "Local ads config ignored (not a JSON object): ";
};

}  // namespace platform::ads
