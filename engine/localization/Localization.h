#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentOperation.h"
#include "engine/core/Task.h"

namespace engine {

// String tables: one JSON file per table under "data/localization/", mapping keys to texts
// ({ "Play": "Play", "Level {0}": "Level {0}" }; an "entries" object inside works too).
// Initialisation reads every table, one a frame. A key a table does not have gives an empty
// text, so the caller can show the key itself.
class Localization {
  public:
    static constexpr std::string_view kFolder = "data/localization";
    static constexpr std::string_view kLogBadTable = "Localization: cannot read table ";

    static std::shared_ptr<ContentOperation> InitializationOperation();
    static bool IsReady();

    // Now: empty when the table or the key is missing, or the tables are not read yet.
    static std::string GetLocalizedString(const std::string& table, const std::string& key);
    static std::string GetLocalizedString(const std::string& table, const std::string& key,
                                          const std::vector<std::string>& arguments);
    // After initialisation.
    static Task<std::string> GetLocalizedStringAsync(std::string table, std::string key,
                                                     std::vector<std::string> arguments = {});

    // Puts arguments into "{0}", "{1}"... and nothing else: other braces, out-of-range indices
    // and anything in the arguments stay as written ("{{" and "}}" are single braces).
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);

    // Tests: another folder, and a clean slate.
    static void SetFolder(const std::string& assetFolder);
    static void Reset();
    // Adds or replaces a table's entries in memory (tests, tools).
    static void SetTable(const std::string& table, std::map<std::string, std::string> entries);
};

}  // namespace engine
