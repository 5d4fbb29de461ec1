/*
 * Reads the icon theme list into descriptions with their sprites loaded. It goes through the
 * entries itself instead of using ThemeListFile, and an unknown purchase type counts as free
 * rather than refusing the entry.
 */
#include "gamecore/themes/ThemeIconInfo.h"
#include "engine/core/JsonReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Gameplays::Zorvik {
namespace {
// Numbers are clamped to 0 to 4, so 9 is read as 4 and -2 as 0. Names must match exactly, and
// their position is the kind's number: "Ads" gives 2. Anything else is Free.
ThemePurchaseType PurchaseTypeOf(const nlohmann::json& v) {
    if (v.is_number_integer())
        return static_cast<ThemePurchaseType>(
            std::clamp(engine::JsonReader::Number<int64_t>(v).value_or(0), int64_t{0}, int64_t{4}));
    static const char* names[] = {"Free", "Coin", "Ads", "Iap", "Special"};
    if (v.is_string())
        for (int i = 0; i < 5; ++i)
            if (v.get<std::string>() == names[i]) return static_cast<ThemePurchaseType>(i);
    return ThemePurchaseType::Free;
}
}  // namespace

std::vector<ThemeIconInfo> ThemeIconInfo::LoadAll(const std::string& path) {
    std::vector<ThemeIconInfo> out;
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning(std::string(kLogMissing) + path);
        return out;
    }
    try {
        auto doc = engine::JsonReader::ParseOrThrow<nlohmann::json>(*text);
        // A document without "themes" makes at() throw, which is logged below as malformed.
        for (const auto& t : doc.at("themes")) {
            ThemeIconInfo info;
            info.themeName = t.value("themeName", std::string());
            // Without a usable name the icon keeps its default value.
            if (t.contains("iconSpr") && t["iconSpr"].is_string())
                info.iconSpr = engine::Sprites::Load(t["iconSpr"].get<std::string>());
            if (t.contains("themePurchaseType"))
                info.themePurchaseType = PurchaseTypeOf(t["themePurchaseType"]);
            info.themePurchaseCost = engine::JsonReader::NumberOr<int>(t, "themePurchaseCost", 0);
            info.themePurchaseDescription = t.value("themePurchaseDescription", std::string());
            // An absent list counts as empty. Parts that are not strings are skipped, so the icons
            // after them move up: two names with a number between them give two icons.
            for (const auto& icon : t.value("iconThemes", nlohmann::json::array()))
                if (icon.is_string())
                    info.iconThemes.push_back(engine::Sprites::Load(icon.get<std::string>()));
            out.push_back(std::move(info));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kLogMalformed) + path + ": " + e.what());
    }
    return out;
}

}  // namespace Gameplays::Zorvik
