/*
 * Holds the checks shared by theme list files. Parse lets through only an object with a "themes"
 * array, which Load relies on when it walks the entries, and ReadEntry checks one entry's name and
 * price. Both report failure as an empty optional.
 */
#include "engine/core/JsonReader.h"
#include "gamecore/themes/ThemeListFile.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

// Only the name is required. A purchase type or cost that is present but unusable refuses the
// entry instead of falling back to the default, which would make a priced theme free. A
// description of the wrong type is just ignored.
std::optional<ThemeListEntry> ThemeListFile::ReadEntry(const nlohmann::json& entry, std::string& error) {
    if (!entry.is_object()) {
        error = "not an object";
        return std::nullopt;
    }
    ThemeListEntry out;
    if (!entry.contains("themeName") || !entry["themeName"].is_string()) {
        error = "no themeName";
        return std::nullopt;
    }
    out.themeName = entry["themeName"].get<std::string>();
    if (entry.contains("themePurchaseType")) {
        auto type = ThemePurchaseTypeFromJson(entry["themePurchaseType"]);
        if (!type) {
            error = "unknown themePurchaseType";
            return std::nullopt;
        }
        out.themePurchaseType = *type;
    }
    if (entry.contains("themePurchaseCost")) {
        const nlohmann::json& cost = entry["themePurchaseCost"];
        // The type is tested before the value is read, and the range is tested as long long before
        // the narrowing to int below: 3000000000 is refused rather than cut down, and so is 12.5.
        if (!cost.is_number_integer() || cost.get<long long>() < 0 || cost.get<long long>() > INT32_MAX) {
            error = "themePurchaseCost is not a whole number of 0 or more";
            return std::nullopt;
        }
        out.themePurchaseCost = cost.get<int>();
    }
    if (entry.contains("themePurchaseDescription") && entry["themePurchaseDescription"].is_string())
        out.themePurchaseDescription = entry["themePurchaseDescription"].get<std::string>();
    return out;
}

std::optional<nlohmann::json> ThemeListFile::Parse(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning(std::string(kLogMissing) + path);
        return std::nullopt;
    }
    try {
        nlohmann::json doc = engine::JsonReader::ParseOrThrow(*text);
        if (!doc.is_object() || !doc.contains("themes") || !doc["themes"].is_array()) {
            engine::Log::Error(std::string(kLogMalformed) + path + ": no themes list");
            return std::nullopt;
        }
        // An empty "themes" array also gets here and gives an empty list without an error.
        return doc;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kLogMalformed) + path + ": " + e.what());
        return std::nullopt;
    }
}

// Load counts positions from 0, so the first entry is logged as #0, the same number the saved
// records use.
void ThemeListFile::LogBadEntry(const std::string& path, int position, const std::string& error) {
    engine::Log::Error(std::string(kLogBadEntry) + path + " #" + std::to_string(position) + ": " + error);
}
