#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gamecore/themes/ThemePurchaseType.h"

// The parts every entry of a theme list file has: name and price.
struct ThemeListEntry {
    std::string themeName;
    ThemePurchaseType themePurchaseType = ThemePurchaseType::Free;
    int themePurchaseCost = 0;
    std::string themePurchaseDescription;
};

class ThemeListFile {
  public:
    static constexpr const char* kLogMissing = "Theme list not found: ";
    static constexpr const char* kLogMalformed = "Theme list unreadable: ";
    static constexpr const char* kLogBadEntry = "Theme list entry left out: ";

    // The name and price of one entry; nothing, with the reason in `error`, when they are unusable.
    static std::optional<ThemeListEntry> ReadEntry(const nlohmann::json& entry, std::string& error);
    // Reads the name and price into a theme description.
    template <class Info>
    static bool ReadEntryInto(const nlohmann::json& entry, Info& info, std::string& error) {
        auto read = ReadEntry(entry, error);
        if (!read) return false;
        info.themeName = read->themeName;
        info.themePurchaseType = read->themePurchaseType;
        info.themePurchaseCost = read->themePurchaseCost;
        info.themePurchaseDescription = read->themePurchaseDescription;
        return true;
    }

    // The "themes" of a list file, in file order. A missing or malformed file is logged and gives an
    // empty list. An entry that `read` refuses is logged and kept as an empty slot, so the themes
    // after it keep their positions (the saved records are by position).
    template <class Info>
    static std::vector<std::shared_ptr<Info>> Load(
        const std::string& path,
        const std::function<bool(const nlohmann::json&, Info&, std::string&)>& read) {
        std::vector<std::shared_ptr<Info>> out;
        const std::optional<nlohmann::json> doc = Parse(path);
        if (!doc) return out;
        int position = 0;
        for (const nlohmann::json& entry : (*doc)["themes"]) {
            auto info = std::make_shared<Info>();
            std::string error;
            if (read(entry, *info, error)) {
                out.push_back(std::move(info));
            } else {
                LogBadEntry(path, position, error);
                out.push_back(nullptr);
            }
            ++position;
        }
        return out;
    }

  private:
    // The document when it reads and has a "themes" array.
    static std::optional<nlohmann::json> Parse(const std::string& path);
    static void LogBadEntry(const std::string& path, int position, const std::string& error);
};
