#include "gamecore/chests/ChestManager.h"

#include <algorithm>

#include "engine/math/Saturating.h"
#include "gamecore/GameCoreData.h"

void ChestManager::LateStart() {
    chestData = GameCoreData::TakeSubRecord(&GameCoreData::chestData);
    isInitialized = true;
}

int ChestManager::GetLevelChest_Require() const {
    const int opened = chestData ? chestData->levelChest_OpenCount : 0;
    return opened % 2 == 0 ? 4 : 8;
}

bool ChestManager::CanOpen_LevelChest() const {
    return chestData && chestData->levelChest_Amount >= GetLevelChest_Require();
}

void ChestManager::Increase_LevelChest() {
    ++levelChestIncreases;
    if (!chestData) return;
    chestData->levelChest_Amount =
        std::min(engine::SaturatingAdd(chestData->levelChest_Amount, 1), GetLevelChest_Require());
}
