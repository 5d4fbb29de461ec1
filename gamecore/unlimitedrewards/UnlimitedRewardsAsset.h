#pragma once

#include <memory>
#include <string>
#include <vector>

// The ladder's tables: the roll of each short reward and the package of each milestone.
struct UnlimitedRewardsAsset {
    struct SortReward {
        int coinsMin = 0, coinsMax = 0;
        // chance that the reward is free of an ad (once something was ever claimed)
        double freeChance = 0;
    };
    struct LongReward {
        int coins = 0;
        int boosters = 0;
        int boosterMin = 0, boosterMax = 0;
    };
    std::vector<SortReward> sortRewards;
    // Milestone i pays longRewards[i]; entry 0 also stands for any unknown index.
    std::vector<LongReward> longRewards;
    int longRewardStep = 10;

    static constexpr const char* kDefaultPath = "data/unlimited_rewards.json";
    static constexpr const char* kLogMissing = "Unlimited-rewards table not found: ";
    static constexpr const char* kLogMalformed = "Unlimited-rewards table unreadable: ";

    // A missing or malformed table is logged and gives an empty one (zero-coin rewards).
    static std::shared_ptr<UnlimitedRewardsAsset> Load(const std::string& path = kDefaultPath);
    static std::shared_ptr<UnlimitedRewardsAsset> FromJsonText(const std::string& text,
                                                               const std::string& source);
};
