#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::ads {

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };

// What the SDK reports when a load or a show fails.
struct AdError {
    int code = 0;
    std::string message;
};

// The worth of one paid impression, in micro-units of the currency.
struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

    int64_t Value = 0;
    PrecisionType Precision = PrecisionType::Unknown;
    std::string CurrencyCode = "USD";

    static const char* PrecisionName(PrecisionType precision);
    // Unknown for a name the SDK does not know.
    static PrecisionType PrecisionNamed(const std::string& name);
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

// One ad request: network extras as key and value, in the order they were added.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;

    void AddExtra(const std::string& key, const std::string& value);
    std::optional<std::string> Extra(const std::string& key) const;
    // The extra that asks for non-personalised ads, as the SDK reads it.
    static constexpr const char* kNonPersonalized = "npa";
};

// A banner size in density-independent units; a negative width is the full screen width.
struct AdSize {
    static constexpr int FullWidth = -1;
    int width = 320;
    int height = 50;
    bool adaptive = false;
};

enum class AdPosition { Top = 0, Bottom = 1 };

}  // namespace platform::ads
