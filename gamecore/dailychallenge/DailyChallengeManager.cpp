#include "gamecore/dailychallenge/DailyChallengeManager.h"

#include "gamecore/GameCoreData.h"

void DailyChallengeManager::LateStart() {
    dailyChallengeData = GameCoreData::TakeSubRecord(&GameCoreData::dailyChallengeData);
    isInitialized = true;
}
