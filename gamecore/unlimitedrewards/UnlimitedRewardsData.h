#pragma once

#include <vector>

#include "framework/data/RecordFields.h"
#include "framework/security/safevalue/SafeInt.h"

// The rewarded-ad ladder inside the player record: claims in total, claims toward the long track
// and the milestones collected in the current long cycle.
class UnlimitedRewardsData {
  public:
    MyManager::Security::SafeValue::SafeInt totalAdsCount;
    MyManager::Security::SafeValue::SafeInt longAdsCount;
    std::vector<bool> longRewardsStatus;

    int TotalAdsCount() { return totalAdsCount.Value(); }
    void SetTotalAdsCount(int v) { totalAdsCount.SetValue(v); }
    int LongAdsCount() { return longAdsCount.Value(); }
    void SetLongAdsCount(int v) { longAdsCount.SetValue(v); }
    std::vector<bool>& LongRewardsStatus() { return longRewardsStatus; }

    // The record held by the unlimited-rewards manager; none without one.
    static UnlimitedRewardsData* Instance();

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("totalAdsCount", self.totalAdsCount);
        field("longAdsCount", self.longAdsCount);
        field("longRewardsStatus", self.longRewardsStatus);
    }
};
