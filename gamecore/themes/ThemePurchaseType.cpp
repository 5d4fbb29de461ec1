/*
 * Maps a theme list's value to the enum: a name is looked up in a table, an integer is
 * range-checked.
 */
#include "gamecore/themes/ThemePurchaseType.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

std::optional<ThemePurchaseType> ThemePurchaseTypeFromJson(const nlohmann::json& value) {
    // Must stay in the enum's order, because the position found is cast directly: "Ads" at place 2
    // becomes Ads = 2.
    static const std::array<const char*, 5> names = {"Free", "Coin", "Ads", "Iap", "Special"};
    if (value.is_number_integer()) {
        const int v = value.get<int>();
        if (v >= 0 && v < static_cast<int>(names.size())) return static_cast<ThemePurchaseType>(v);
        return std::nullopt;
    }
    if (!value.is_string()) return std::nullopt;
    for (size_t i = 0; i < names.size(); ++i)
        if (value.get<std::string>() == names[i]) return static_cast<ThemePurchaseType>(i);
    return std::nullopt;
}
