#pragma once

#include <span>
#include <string>

#include "engine/core/Event.h"
#include "framework/core/SingletonAbstract.h"
#include "gamecore/inventory/RewardedInfo.h"

// Grants reward lists and formats reward amounts. Every reward of the game (chests, ladders,
// monthly prizes, free-coin ads, purchases) is granted here.
class RewardedManager : public SingletonAbstract<RewardedManager> {
  public:
    // Raised when a reward switches advertising off; the advertising layer hides its banner.
    inline static engine::Event<> OnRemoveAdsRewarded;

    void LateStart() override { isInitialized = true; }

    // Grants every entry in order: coins and boosters through GameCoreAPI, RemoveAds switches
    // advertising off, AddSlot gives nothing.
    static void Rewarded(std::span<const RewardedInfo> rewardedInfos);
    // "x" and the amount.
    std::string GetRewardedInfoText(const RewardedInfo& rewardedInfo);

  protected:
    void LateAwake() override {}

  private:
    std::string stringBuilder;
};
