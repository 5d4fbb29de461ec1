#include "gamecore/chests/ChestManager.h"

#include "gamecore/GameCoreData.h"

void ChestManager::LateStart() {
    chestData = GameCoreData::TakeSubRecord(&GameCoreData::chestData);
    isInitialized = true;
}
