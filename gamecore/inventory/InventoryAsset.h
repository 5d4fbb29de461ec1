#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gamecore/inventory/ItemInfo.h"

// The item catalogue: icons of every item kind and the booster prices ("data/inventory.json").
class InventoryAsset {
  public:
    std::vector<ItemInfo> itemInfos;

    const std::vector<ItemInfo>& ItemInfos() const { return itemInfos; }

    // Nothing when the file is missing or is not a catalogue; an unreadable entry is logged and
    // left out, the others are kept.
    static std::shared_ptr<InventoryAsset> Load(const std::string& path = kDefaultPath);
    static std::shared_ptr<InventoryAsset> FromJsonText(const std::string& text, const std::string& source);

    static constexpr const char* kDefaultPath = "data/inventory.json";
    static constexpr const char* kLogMissing = "Item catalogue not found: ";
    static constexpr const char* kLogMalformed = "Item catalogue unreadable: ";
    static constexpr const char* kLogBadEntry = "Item catalogue entry left out: ";
};
