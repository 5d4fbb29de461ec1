#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/scene2d/Sprite.h"
#include "framework/security/safevalue/SafeInt.h"
#include "gamecore/inventory/ItemType.h"

// The catalogue entry of one item kind: its icon and, for boosters, what a purchase gives.
class ItemInfo {
  public:
    ::ItemType itemType = ::ItemType::Coin;
    engine::SpritePtr iconSpr;
    // Items one purchase for coins gives.
    MyManager::Security::SafeValue::SafeInt purchaseCoin_Amount;
    // The coin price of that purchase.
    MyManager::Security::SafeValue::SafeInt buyCoin_Cost;
    // Items one rewarded ad gives.
    MyManager::Security::SafeValue::SafeInt buyAds_Amount;

    ::ItemType ItemType() const { return itemType; }
    const engine::SpritePtr& IconSpr() const { return iconSpr; }
    int BuyCoin_Amount() const { return purchaseCoin_Amount; }
    int BuyCoin_Cost() const { return buyCoin_Cost; }
    int BuyAds_Amount() const { return buyAds_Amount; }

    // {"itemType", "iconSpr" (picture path under the assets), "purchaseCoin_Amount", "buyCoin_Cost",
    // "buyAds_Amount"}; the numbers may be left out (0) but never below 0.
    static std::optional<ItemInfo> FromJson(const nlohmann::json& json, std::string* error = nullptr);
};
