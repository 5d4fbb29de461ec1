#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

// How a theme is bought.
enum class ThemePurchaseType { Free = 0, Coin = 1, Ads = 2, Iap = 3, Special = 4 };

// From a theme list: the type's name ("Coin") or its number; nothing for anything else.
std::optional<ThemePurchaseType> ThemePurchaseTypeFromJson(const nlohmann::json& value);
