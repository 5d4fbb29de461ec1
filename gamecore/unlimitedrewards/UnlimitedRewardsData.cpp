/*
 * Finds the record through its manager on each call; it is also null until the manager's LateStart
 * has taken it.
 */
#include "gamecore/unlimitedrewards/UnlimitedRewardsData.h"

#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"

UnlimitedRewardsData* UnlimitedRewardsData::Instance() {
    UnlimitedRewardsManager* manager = UnlimitedRewardsManager::Instance();
    return manager ? manager->UnlimitedRewardsData() : nullptr;
}
