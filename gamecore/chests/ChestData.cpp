/*
 * Finds the chest record through the registered manager, or gives null.
 */
#include "gamecore/chests/ChestData.h"

#include "gamecore/chests/ChestManager.h"

ChestData* ChestData::Instance() {
    ChestManager* manager = ChestManager::Instance();
    return manager ? manager->ChestData() : nullptr;
}
