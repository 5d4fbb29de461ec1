/*
 * Keeps one process-wide table of event tokens, read from the assets on first use and replaced as
 * a whole by a reload.
 */
#include "services/adjust/AdjustEvents.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MyManager::Plugin::MAdjust {
namespace {
// An empty optional means never loaded, while an empty vector means loaded without rows. A failed
// read is therefore not repeated at each call.
std::optional<std::vector<AdjustEvents::Row>>& Table() {
    static std::optional<std::vector<AdjustEvents::Row>> table;
    return table;
}

std::vector<AdjustEvents::Row> Parse(const std::string& text, const std::string& where) {
    std::vector<AdjustEvents::Row> rows;
    // The ordered type keeps the file's order; the plain one would sort by name.
    nlohmann::ordered_json json = engine::JsonReader::Parse<nlohmann::ordered_json>(text);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(std::string(AdjustEvents::kUnreadable) + where);
        return rows;
    }
    for (const auto& [name, token] : json.items()) {
        // One bad row does not cost the others: {"a": "x", "b": 5} gives the row a and an error
        // for b.
        if (!token.is_string()) {
            engine::Log::Error(std::string(AdjustEvents::kBadRow) + name);
            continue;
        }
        rows.emplace_back(name, token.get<std::string>());
    }
    return rows;
}
}  // namespace

const std::vector<AdjustEvents::Row>& AdjustEvents::Rows() {
    if (!Table()) Reload();
    return *Table();
}

void AdjustEvents::Reload() {
    auto text = engine::Resources::LoadText(kFile);
    if (!text) {
        engine::Log::Error(std::string(kUnreadable) + kFile);
        Table() = std::vector<Row>{};
        return;
    }
    Table() = Parse(*text, kFile);
}

void AdjustEvents::LoadFromText(const std::string& text) {
    Table() = Parse(text, "(text)");
}

}  // namespace MyManager::Plugin::MAdjust
