#pragma once

#include <optional>
#include <string_view>

// What the player can be given or can buy, saved as its number.
enum class ItemType { Coin = 0, Undo = 1, Hint = 2, Shuffle = 3, RemoveAds = 4, AddSlot = 5 };

// The kind named in a data file ("Coin", "Undo", ...), or none.
std::optional<ItemType> ItemTypeFromName(std::string_view name);
