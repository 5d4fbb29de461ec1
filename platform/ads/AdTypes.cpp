/*
 * Converts ad precision values to names and back, and keeps the extras of an ad request unique by
 * key.
 */
#include "platform/ads/AdTypes.h"

namespace platform::ads {
namespace {
// Indexed by the PrecisionType value, so the order must follow the enum.
constexpr const char* kPrecisionNames[] = {"Unknown", "Estimated", "PublisherProvided", "Precise"};
}  // namespace

const char* AdValue::PrecisionName(PrecisionType precision) {
    const int i = static_cast<int>(precision);
    if (i < 0 || i > 3) return kPrecisionNames[0];
    return kPrecisionNames[i];
}

// Compares exactly, case included: "Precise" gives Precise, "precise" gives Unknown.
AdValue::PrecisionType AdValue::PrecisionNamed(const std::string& name) {
    for (int i = 0; i < 4; ++i)
        if (name == kPrecisionNames[i]) return static_cast<PrecisionType>(i);
    return PrecisionType::Unknown;
}

void AdRequest::AddExtra(const std::string& key, const std::string& value) {
    for (auto& [k, v] : extras)
        if (k == key) {
            // Keeps the key's first position; adding a=1, b=2, a=3 leaves a=3, b=2.
            v = value;
            return;
        }
    extras.emplace_back(key, value);
}

std::optional<std::string> AdRequest::Extra(const std::string& key) const {
    for (const auto& [k, v] : extras)
        if (k == key) return v;
    return std::nullopt;
}

}  // namespace platform::ads
