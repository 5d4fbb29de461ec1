#include "gamecore/chests/ChestData.h"

#include "gamecore/chests/ChestManager.h"

ChestData* ChestData::Instance() {
    ChestManager* manager = ChestManager::Instance();
    return manager ? manager->ChestData() : nullptr;
}

void ChestData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("levelChest_Amount", levelChest_Amount);
    w.Write("levelChest_OpenCount", levelChest_OpenCount);
}

void ChestData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("levelChest_Amount", levelChest_Amount);
    r.Read("levelChest_OpenCount", levelChest_OpenCount);
}
