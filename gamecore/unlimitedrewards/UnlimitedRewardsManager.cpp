#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"

#include "gamecore/GameCoreData.h"

void UnlimitedRewardsManager::LateStart() {
    unlimitedRewardsData = GameCoreData::TakeSubRecord(&GameCoreData::unlimitedRewardsData);
    isInitialized = true;
}
