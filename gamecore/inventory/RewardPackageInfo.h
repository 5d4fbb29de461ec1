#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/inventory/RewardedInfo.h"

// A named list of rewards, as the data files that hold one define it.
class RewardPackageInfo {
  public:
    std::string name;
    std::string description;
    std::vector<RewardedInfo> rewardedInfos;

    const std::string& Name() const { return name; }
    const std::string& Description() const { return description; }
    const std::vector<RewardedInfo>& RewardedInfos() const { return rewardedInfos; }

    // {"name": text, "description": text, "rewardedInfos": [reward, ...]}; the texts may be left
    // out. Nothing (with the reason in `error`) when any reward is unreadable: a package is granted
    // whole or not at all.
    static std::optional<RewardPackageInfo> FromJson(const nlohmann::json& json,
                                                     std::string* error = nullptr);
};
