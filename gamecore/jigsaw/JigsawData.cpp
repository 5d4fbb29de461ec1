#include "gamecore/jigsaw/JigsawData.h"

#include "gamecore/jigsaw/JigsawManager.h"

JigsawData* JigsawData::Instance() {
    JigsawManager* manager = JigsawManager::Instance();
    return manager ? manager->JigsawData() : nullptr;
}

void JigsawData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("totalPictureUnlock", totalPictureUnlock);
    w.Write("totalFragmentUnlockCount", totalFragmentUnlockCount);
    w.Write("currentPictureIndex", currentPictureIndex);
    w.Write("currentFragmentIndex", currentFragmentIndex);
    w.Write("selectPictureIndex", selectPictureIndex);
    w.Write("selectFragmentIndex", selectFragmentIndex);
}

void JigsawData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("totalPictureUnlock", totalPictureUnlock);
    r.Read("totalFragmentUnlockCount", totalFragmentUnlockCount);
    r.Read("currentPictureIndex", currentPictureIndex);
    r.Read("currentFragmentIndex", currentFragmentIndex);
    r.Read("selectPictureIndex", selectPictureIndex);
    r.Read("selectFragmentIndex", selectFragmentIndex);
}
