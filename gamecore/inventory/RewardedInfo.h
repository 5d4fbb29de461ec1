#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "framework/security/safevalue/SafeInt.h"
#include "gamecore/inventory/ItemType.h"

// One reward: a kind and an amount.
class RewardedInfo {
  public:
    ::ItemType itemType = ::ItemType::Coin;
    MyManager::Security::SafeValue::SafeInt amount;

    RewardedInfo() = default;
    RewardedInfo(::ItemType itemType, int amount) : itemType(itemType), amount(amount) {}

    ::ItemType ItemType() const { return itemType; }
    void SetItemType(::ItemType v) { itemType = v; }
    int Amount() const { return amount; }
    void SetAmount(int v) { amount.SetValue(v); }

    // From a data file: {"itemType": "Coin" or its number, "amount": a whole number of 0 or more}.
    // Nothing (with the reason in `error`) for anything else.
    static std::optional<RewardedInfo> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};
