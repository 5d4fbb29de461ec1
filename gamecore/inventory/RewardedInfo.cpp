/*
 * Converts one JSON object into a reward, accepting its kind either as a name or as a number.
 * ReadItemType settles the kind first, then the amount is range-checked before it is narrowed to
 * int. Both fields are required.
 */
#include "gamecore/inventory/RewardedInfo.h"

#include <limits>

namespace {
std::optional<::ItemType> ReadItemType(const nlohmann::json& value) {
    if (value.is_string()) return ItemTypeFromName(value.get<std::string>());
    if (!value.is_number_integer()) return std::nullopt;
    auto number = value.get<long long>();
    // The range test stands for a membership test because the enum values run from 0 to 5 without
    // gaps: 5 passes and 6 fails. A kind added after AddSlot needs this bound moved.
    if (number < static_cast<int>(::ItemType::Coin) || number > static_cast<int>(::ItemType::AddSlot))
        return std::nullopt;
    return static_cast<::ItemType>(number);
}

std::nullopt_t Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}
}  // namespace

std::optional<RewardedInfo> RewardedInfo::FromJson(const nlohmann::json& json, std::string* error) {
    if (!json.is_object()) return Fail(error, "a reward is not an object");
    auto type = json.find("itemType");
    auto amount = json.find("amount");
    if (type == json.end() || amount == json.end()) return Fail(error, "a reward lacks itemType or amount");
    std::optional<::ItemType> kind = ReadItemType(*type);
    if (!kind) return Fail(error, "unknown itemType");
    if (!amount->is_number_integer()) return Fail(error, "amount is not a whole number");
    // Held as long long so that a value above the int range is refused instead of being cut.
    long long count = amount->get<long long>();
    if (count < 0 || count > std::numeric_limits<int>::max())
        return Fail(error, "amount below 0 or too large");
    return RewardedInfo(*kind, static_cast<int>(count));
}
