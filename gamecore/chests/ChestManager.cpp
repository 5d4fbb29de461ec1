/*
 * Counts won levels toward a chest and, once enough are collected, rolls its rewards from a tier
 * table. Progress lives in chestData, a sub-record taken in LateStart; without it no chest can
 * open. The last roll stays in rewardedInfos until the next opening or LateStart.
 */
#include "gamecore/chests/ChestManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "gamecore/GameCoreData.h"

namespace {

// Richest last; a tier holds from its count of chests opened before.
constexpr ChestManager::Tier kTiers[] = {
    {0, {10, 29}, {{{1, 1}, {1, 1}, {1, 2}}}},
    {1, {10, 49}, {{{0, 1}, {1, 2}, {1, 3}}}},
    {2, {30, 49}, {{{0, 2}, {1, 2}, {1, 3}}}},
    {6, {30, 69}, {{{0, 2}, {1, 2}, {1, 3}}}},
};

// Range leaves out its upper bound, so 1 is added: {10, 29} rolls 10 to 29.
int Roll(ChestManager::RollRange r) {
    return engine::Random::Range(r.min, r.max + 1);
}

}  // namespace

void ChestManager::LateStart() {
    chestData = GameCoreData::TakeSubRecord(&GameCoreData::chestData);
    rewardedInfos = {};
    isInitialized = true;
}

const ChestManager::Tier& ChestManager::TierFor(int opened) {
    const Tier* tier = &kTiers[0];
    // The table ascends, so the last match wins: 4 opened chests pass 0, 1 and 2 but not 6, giving
    // the third tier.
    for (const Tier& t : kTiers)
        if (opened >= t.fromOpened) tier = &t;
    return *tier;
}

int ChestManager::GetLevelChest_Require() const {
    const int opened = chestData ? chestData->levelChest_OpenCount : 0;
    return opened % 2 == 0 ? 4 : 8;
}

bool ChestManager::CanOpen_LevelChest() const {
    return chestData && chestData->levelChest_Amount >= GetLevelChest_Require();
}

void ChestManager::Increase_LevelChest(int /*amount*/) {
    if (!chestData) return;
    chestData->levelChest_Amount = std::min(chestData->levelChest_Amount + 1, GetLevelChest_Require());
}

bool ChestManager::Open_LevelChest() {
    if (!CanOpen_LevelChest()) return false;
    // Requirement and tier are read before the open count rises, because both depend on it.
    const int require = GetLevelChest_Require();
    const Tier& tier = TierFor(chestData->levelChest_OpenCount);
    static constexpr ItemType kBoosters[] = {ItemType::Undo, ItemType::Hint, ItemType::Shuffle};
    rewardedInfos[0] = RewardedInfo(ItemType::Coin, Roll(tier.coins));
    for (size_t i = 0; i < tier.boosters.size(); ++i) {
        const ItemType kind = kBoosters[engine::Random::Range(0, 3)];
        rewardedInfos[i + 1] = RewardedInfo(kind, Roll(tier.boosters[i]));
    }
    chestData->levelChest_Amount = std::max(0, chestData->levelChest_Amount - require);
    ++chestData->levelChest_OpenCount;
    return true;
}
