/*
 * Forwards to the record manager, giving null while it has no record.
 */
#include "gamecore/GameCoreData.h"

#include "gamecore/GameCoreDataManager.h"

GameCoreData* GameCoreData::Instance() {
    return GameCoreDataManager::GameCoreData();
}
