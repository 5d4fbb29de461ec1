/*
 * Reads a package by checking its two texts and then converting the reward array entry by entry
 * through RewardedInfo::FromJson. The first failing entry ends the whole read, and its reason is
 * passed up with its position. An empty array is accepted and gives a package with no rewards.
 */
#include "gamecore/inventory/RewardPackageInfo.h"

namespace {
std::nullopt_t Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

bool ReadText(const nlohmann::json& json, const char* key, std::string& out) {
    auto it = json.find(key);
    // A missing key is success and leaves the text empty.
    if (it == json.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}
}  // namespace

std::optional<RewardPackageInfo> RewardPackageInfo::FromJson(const nlohmann::json& json, std::string* error) {
    if (!json.is_object()) return Fail(error, "a reward package is not an object");
    RewardPackageInfo package;
    if (!ReadText(json, "name", package.name) || !ReadText(json, "description", package.description))
        return Fail(error, "name or description is not a text");
    auto list = json.find("rewardedInfos");
    if (list == json.end() || !list->is_array()) return Fail(error, "rewardedInfos is not an array");
    for (const auto& entry : *list) {
        std::string why;
        std::optional<RewardedInfo> reward = RewardedInfo::FromJson(entry, &why);
        // Earlier entries were all accepted, so the list's size is the failing position: a bad
        // third entry reports "reward 2".
        if (!reward)
            return Fail(error, "reward " + std::to_string(package.rewardedInfos.size()) + ": " + why);
        package.rewardedInfos.push_back(*reward);
    }
    return package;
}
