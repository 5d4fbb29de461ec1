#pragma once

#include "gamecore/inventory/RewardedInfo.h"

// One reward of the short track: always coins, claimed at once or after a rewarded ad.
struct UnlimitRewardedInfo {
    ::RewardedInfo rewardedInfo{ItemType::Coin, 0};
    bool rewardAds = true;

    const ::RewardedInfo& RewardedInfo() const { return rewardedInfo; }
    bool RewardAds() const { return rewardAds; }
};
