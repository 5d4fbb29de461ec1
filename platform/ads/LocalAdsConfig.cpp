/*
 * Merges JSON settings over the built-in defaults. Load passes the text it is handed to Apply,
 * which overrides the keys it finds, so a later text wins over an earlier one and absent keys keep
 * their values.
 */
#include "platform/ads/LocalAdsConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/sdk/LayeredConfig.h"

namespace platform::ads {
namespace {
using nlohmann::json;

// A missing key or a wrong type leaves out unchanged: "3" in quotes is ignored where a number is
// wanted. A fraction read into an int is cut, so 2.7 becomes 2.
template <class T>
void Take(const json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else {
        if (it->is_number()) out = it->get<T>();
    }
}

void TakeFormat(const json& object, const char* key, LocalAdsConfig::PerFormat& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return;
    Take(*it, "fillRate", out.fillRate);
    Take(*it, "failFirstLoads", out.failFirstLoads);
    Take(*it, "revenueMicros", out.revenueMicros);
    Take(*it, "countdownSeconds", out.countdownSeconds);
    // Bounds apply to the merged value, so a fillRate of 1.4 ends as 1.
    out.fillRate = std::clamp(out.fillRate, 0.0, 1.0);
    out.failFirstLoads = std::max(out.failFirstLoads, 0);
    out.revenueMicros = std::max<int64_t>(out.revenueMicros, 0);
    out.countdownSeconds = std::clamp(out.countdownSeconds, 0.0, 120.0);
}
}  // namespace

const LocalAdsConfig::PerFormat& LocalAdsConfig::For(AdFormat format) const {
    switch (format) {
        case AdFormat::Rewarded:
            return rewarded;
        case AdFormat::Banner:
            return banner;
        case AdFormat::Interstitial:
            break;
    }
    return interstitial;
}

bool LocalAdsConfig::Apply(const std::string& jsonText) {
    // With exceptions turned off, malformed JSON comes back as a discarded value and is answered
    // with false.
    json object = json::parse(jsonText, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return false;
    // Changes go to a copy, so values outside their ranges do not reach this object before they
    // are clamped.
    LocalAdsConfig next = *this;
    Take(object, "initializeSeconds", next.initializeSeconds);
    Take(object, "loadSeconds", next.loadSeconds);
    Take(object, "showFailRate", next.showFailRate);
    Take(object, "loadErrorMessage", next.loadErrorMessage);
    Take(object, "seed", next.seed);
    // Starts from the current name, so a missing key sends the present precision through the
    // lookup below.
    std::string precisionName = AdValue::PrecisionName(next.precision);
    Take(object, "precision", precisionName);
    next.precision = AdValue::PrecisionNamed(precisionName);
    TakeFormat(object, "interstitial", next.interstitial);
    TakeFormat(object, "rewarded", next.rewarded);
    TakeFormat(object, "banner", next.banner);
    next.initializeSeconds = std::clamp(next.initializeSeconds, 0.0, 60.0);
    next.loadSeconds = std::clamp(next.loadSeconds, 0.0, 60.0);
    next.showFailRate = std::clamp(next.showFailRate, 0.0, 1.0);
    *this = next;
    return true;
}

LocalAdsConfig LocalAdsConfig::Load() {
    LocalAdsConfig config;
    sdk::ApplyLayeredConfig(
        kAssetFile, kDataFile, [&config](const std::string& text) { return config.Apply(text); },
        kUnreadable);
    return config;
}

}  // namespace platform::ads
