/*
 * Finds the daily-challenge record through the registered manager, and gives null when there is
 * none.
 */
#include "gamecore/dailychallenge/DailyChallengeData.h"

#include "gamecore/dailychallenge/DailyChallengeManager.h"

DailyChallengeData* DailyChallengeData::Instance() {
    DailyChallengeManager* manager = DailyChallengeManager::Instance();
    return manager ? manager->DailyChallengeData() : nullptr;
}
