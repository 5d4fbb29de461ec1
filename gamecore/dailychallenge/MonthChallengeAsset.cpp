/*
 * Turns the JSON text of a month into a MonthChallengeAsset, or into nothing plus a reason.
 * FromJson checks the root and the date, then hands each prize entry to PrizeFromJson, and copies
 * the level texts last. The first unreadable prize ends the whole read, while missing lists just
 * stay empty.
 */
#include "gamecore/dailychallenge/MonthChallengeAsset.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "uiframework/UiKit.h"

namespace {
// The returned nullopt converts to the caller's empty optional, so a failure is reported and
// returned in one statement.
std::nullopt_t Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

std::optional<MonthlyPrizeInfo> PrizeFromJson(const nlohmann::json& json, std::string& why) {
    if (!json.is_object()) {
        why = "not an object";
        return std::nullopt;
    }
    MonthlyPrizeInfo prize;
    auto name = json.find("name");
    // A missing or non-text name is tolerated and stays empty, unlike winRequest below.
    if (name != json.end() && name->is_string()) prize.name = name->get<std::string>();
    auto request = json.find("winRequest");
    // Range is tested on the 64-bit value before narrowing: 4294967301 cut to 32 bits could pass
    // as 5. A number written 3.0 is not an integer here and is refused.
    if (request == json.end() || !request->is_number_integer() || request->get<int64_t>() < 0 ||
        request->get<int64_t>() > 31) {
        why = "winRequest is not a whole number of days";
        return std::nullopt;
    }
    prize.winRequest = request->get<int>();
    // Each pair carries a pointer into `prize`, so the loop fills both sprites in place.
    for (auto [key, sprite] : {std::pair{"iconEnableSpr", &prize.iconEnableSpr},
                               std::pair{"iconDisableSpr", &prize.iconDisableSpr}}) {
        auto it = json.find(key);
        if (it != json.end() && it->is_string())
            *sprite = MyManager::GameUI::UiKit::Sprite(it->get<std::string>());
    }
    // An absent package leaves the default one, but a present one must be readable or the prize is
    // refused.
    auto package = json.find("rewardPackageInfo");
    if (package != json.end()) {
        std::optional<RewardPackageInfo> read = RewardPackageInfo::FromJson(*package, &why);
        if (!read) return std::nullopt;
        prize.rewardPackageInfo = std::move(*read);
    }
    return prize;
}
}  // namespace

std::optional<MonthChallengeAsset> MonthChallengeAsset::FromJson(const std::string& text,
                                                                 std::string* error) {
    nlohmann::json json = engine::JsonReader::Parse<nlohmann::json>(text);
    if (json.is_discarded() || !json.is_object()) return Fail(error, "not a JSON object");
    MonthChallengeAsset asset;
    auto date = json.find("dateTimeStr");
    if (date == json.end() || !date->is_string()) return Fail(error, "dateTimeStr is not a text");
    asset.dateTimeStr = date->get<std::string>();
    auto prizes = json.find("monthlyPrizeInfos");
    if (prizes != json.end()) {
        if (!prizes->is_array()) return Fail(error, "monthlyPrizeInfos is not an array");
        for (const auto& entry : *prizes) {
            std::string why;
            std::optional<MonthlyPrizeInfo> prize = PrizeFromJson(entry, why);
            // The count of prizes already accepted equals the index of the failing entry, so a bad
            // third entry is reported as "prize 2".
            if (!prize)
                return Fail(error, "prize " + std::to_string(asset.monthlyPrizeInfos.size()) + ": " + why);
            asset.monthlyPrizeInfos.push_back(std::move(*prize));
        }
    }
    auto levels = json.find("textAssets");
    if (levels != json.end()) {
        if (!levels->is_array()) return Fail(error, "textAssets is not an array");
        for (const auto& entry : *levels)
            asset.textAssets.push_back(entry.is_string() ? entry.get<std::string>() : std::string());
    }
    return asset;
}
