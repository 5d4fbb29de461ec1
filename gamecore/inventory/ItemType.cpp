/*
 * Matches a kind's exact, case-sensitive spelling against a compile-time table, so "coin" finds
 * nothing. A new enum value needs a row here before data files can name it.
 */
#include "gamecore/inventory/ItemType.h"

#include <array>
#include <utility>

std::optional<ItemType> ItemTypeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, ItemType>, 6> kNames{{
        {"Coin", ItemType::Coin},
        {"Undo", ItemType::Undo},
        {"Hint", ItemType::Hint},
        {"Shuffle", ItemType::Shuffle},
        {"RemoveAds", ItemType::RemoveAds},
        {"AddSlot", ItemType::AddSlot},
    }};
    for (auto& [text, type] : kNames)
        if (text == name) return type;
    return std::nullopt;
}
