#pragma once

#include <array>
#include <memory>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/chests/ChestData.h"
#include "gamecore/inventory/RewardedInfo.h"

// The level chest: won normal levels fill it; opening it rolls one coin amount and three booster
// amounts from a tier that grows richer with the chests opened before.
class ChestManager : public SingletonAbstract<ChestManager> {
  public:
    static constexpr int kRewardCount = 4;
    // Rolls of one tier; both bounds included.
    struct RollRange {
        int min = 0;
        int max = 0;
    };
    struct Tier {
        int fromOpened = 0;  // chests opened before, at least
        RollRange coins;
        std::array<RollRange, 3> boosters;
    };

    void LateStart() override;

    ::ChestData* ChestData() const { return chestData.get(); }
    const std::array<RewardedInfo, kRewardCount>& RewardedInfos() const { return rewardedInfos; }
    // Wins needed for the next chest: 4, 8, 4, 8, ... by chests opened.
    int GetLevelChest_Require() const;
    bool CanOpen_LevelChest() const;
    // A newly won level counts toward the level chest: one win, capped at the requirement.
    void Increase_LevelChest(int amount = 1);
    // Rolls the rewards and starts the next chest; nothing while too few wins are collected.
    // True when it opened.
    bool Open_LevelChest();

    // The tier used after `opened` chests.
    static const Tier& TierFor(int opened);

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::ChestData> chestData;
    std::array<RewardedInfo, kRewardCount> rewardedInfos;
};
