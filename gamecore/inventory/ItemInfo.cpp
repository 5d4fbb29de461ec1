/*
 * Builds one catalogue entry from its JSON object, stopping at the first field that does not fit.
 * ReadCount handles the three numbers, and Fail writes the reason for the caller to log. The entry
 * is a local until the end, so a failure never hands out a half-filled one.
 */
#include "gamecore/inventory/ItemInfo.h"

#include <limits>

namespace {
std::nullopt_t Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

// A missing count reads 0; false for anything but a whole number from 0 up.
bool ReadCount(const nlohmann::json& json, const char* key, MyManager::Security::SafeValue::SafeInt& out) {
    auto it = json.find(key);
    if (it == json.end()) {
        out = 0;
        return true;
    }
    if (!it->is_number_integer()) return false;
    // Read wide before narrowing: 3000000000 is caught by the range test below, where a direct
    // read as int would have changed its value.
    long long n = it->get<long long>();
    if (n < 0 || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
}
}  // namespace

std::optional<ItemInfo> ItemInfo::FromJson(const nlohmann::json& json, std::string* error) {
    if (!json.is_object()) return Fail(error, "an item is not an object");
    auto type = json.find("itemType");
    if (type == json.end() || !type->is_string()) return Fail(error, "itemType is not a text");
    std::optional<::ItemType> kind = ItemTypeFromName(type->get<std::string>());
    if (!kind) return Fail(error, "unknown itemType " + type->get<std::string>());
    ItemInfo info;
    info.itemType = *kind;
    if (!ReadCount(json, "purchaseCoin_Amount", info.purchaseCoin_Amount) ||
        !ReadCount(json, "buyCoin_Cost", info.buyCoin_Cost) ||
        !ReadCount(json, "buyAds_Amount", info.buyAds_Amount))
        return Fail(error, "an amount or price is not a whole number from 0 up");
    auto icon = json.find("iconSpr");
    // An entry without an icon is valid and leaves iconSpr as it was constructed; an icon of
    // another JSON type rejects the entry.
    if (icon != json.end()) {
        if (!icon->is_string()) return Fail(error, "iconSpr is not a text");
        info.iconSpr = engine::Sprites::Load(icon->get<std::string>());
    }
    return info;
}
