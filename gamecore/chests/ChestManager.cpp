#include "gamecore/chests/ChestManager.h"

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
