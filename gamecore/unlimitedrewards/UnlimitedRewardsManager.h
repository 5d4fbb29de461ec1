#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/inventory/RewardedInfo.h"
#include "gamecore/unlimitedrewards/UnlimitRewardedInfo.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsAsset.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsData.h"

// The rewarded-ad ladder: a short track of five coin rewards claimed one after another, and a
// long track of five milestone packages reached every ten claims. Every claim and milestone is
// saved with the player record at once.
class UnlimitedRewardsManager : public SingletonAbstract<UnlimitedRewardsManager> {
  public:
    static constexpr int sortRewardCount = 5;
    static constexpr int longRewardCount = 5;

    std::vector<UnlimitRewardedInfo> sort_UnlimitRewardedInfos;
    // The roll tables, as the scene sets them (the shipped table when not set).
    std::shared_ptr<UnlimitedRewardsAsset> unlimitedRewardsAsset;

    void LateStart() override;

    ::UnlimitedRewardsData* UnlimitedRewardsData() const { return unlimitedRewardsData.get(); }

    int GetCurrentSortRewardedIndex() const;
    std::optional<RewardedInfo> GetSortRewardedInfo() const {
        return GetSortRewardedInfo(GetCurrentSortRewardedIndex());
    }
    std::optional<RewardedInfo> GetSortRewardedInfo(int index) const;
    std::optional<UnlimitRewardedInfo> GetSortUnlimitRewardedInfo(int index) const;
    // Records one claim of the current short reward.
    void Reward();

    bool GetLongRewardStatus(int index) const;
    bool IsLongRewardable(int index) const;
    bool IsCurrentLongRewardable(int index) const;
    std::vector<RewardedInfo> GetLongRewardedInfos(int index) const;
    void SetLongRewardStatus(int index, bool value);

    // Claims that reach milestone `index` (10, 20, ... 50).
    int LongRewardThreshold(int index) const;
    int LongRewardMax() const { return LongRewardThreshold(longRewardCount - 1); }

  protected:
    void LateAwake() override {}

  private:
    void RollSortRewards();
    void NormaliseLongRewards();
    static void Save();
    const UnlimitedRewardsAsset& Asset() const;

    std::shared_ptr<::UnlimitedRewardsData> unlimitedRewardsData;
};
