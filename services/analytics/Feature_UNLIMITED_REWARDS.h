#pragma once

#include <string>

#include "services/analytics/EventProperty.h"

namespace Analytics {

// "unlimited_rewards": a claim on the unlimited-rewards track ("SortReward" or "LongReward").
// Properties in wire order; an empty text or a NONE value is not sent.
struct Feature_UNLIMITED_REWARDS {
    enum class EVENT_NAME { unlimited_rewards = 0 };

    EVENT_NAME eventName = EVENT_NAME::unlimited_rewards;
    std::string action_type;
    std::string shortRewardIndex;
    std::string totalShortRewardsCount;
    std::string longRewardIndex;
    std::string totalLongRewardsCount;

    static const PropertyList<Feature_UNLIMITED_REWARDS>& Properties();
};

}  // namespace Analytics
