#include "gamecore/dailychallenge/DailyChallengeData.h"

#include "gamecore/dailychallenge/DailyChallengeManager.h"

DailyChallengeData* DailyChallengeData::Instance() {
    DailyChallengeManager* manager = DailyChallengeManager::Instance();
    return manager ? manager->DailyChallengeData() : nullptr;
}

void DailyChallengeData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("isUnlock", isUnlock);
}

void DailyChallengeData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("isUnlock", isUnlock);
}
