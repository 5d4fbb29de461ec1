#pragma once

#include <string>

namespace Orvane::MonetSystem {

// The advertising account's identifiers: the SDK application id and one ad unit per format.
// They are configuration, kept in "data/ad_units.json".
struct AdUnitIds {
    std::string app_id;
    std::string ad_id_interstitial;
    std::string ad_id_rewarded;
    std::string ad_id_banner;

    // A missing or damaged file is logged and leaves every id empty (no ad then loads).
    static AdUnitIds Load();
    // The ids of one JSON object; missing keys stay empty. False when the text is not an object.
    bool Parse(const std::string& jsonText);

    static constexpr const char* kFile = "data/ad_units.json";
    static constexpr const char* kUnreadable = "Ad unit ids unreadable, no ad will load: ";
    static constexpr const char* kMissing = "Ad unit id missing: ";
};

}  // namespace Orvane::MonetSystem
