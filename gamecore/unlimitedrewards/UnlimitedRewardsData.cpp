#include "gamecore/unlimitedrewards/UnlimitedRewardsData.h"

#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"

UnlimitedRewardsData* UnlimitedRewardsData::Instance() {
    UnlimitedRewardsManager* manager = UnlimitedRewardsManager::Instance();
    return manager ? manager->UnlimitedRewardsData() : nullptr;
}

void UnlimitedRewardsData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("totalAdsCount", totalAdsCount);
    w.Write("longAdsCount", longAdsCount);
    w.Write("longRewardsStatus", longRewardsStatus);
}

void UnlimitedRewardsData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("totalAdsCount", totalAdsCount);
    r.Read("longAdsCount", longAdsCount);
    r.Read("longRewardsStatus", longRewardsStatus);
}
