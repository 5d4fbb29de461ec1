/*
 * Declares a loaded rewarded ad for a single Show, which must be owned by a shared_ptr because
 * Show calls shared_from_this.
 */
#pragma once

#include <memory>

#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class LocalAdsRuntime;

class LocalRewardedAd : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
  public:
    LocalRewardedAd(std::shared_ptr<LocalAdsRuntime> runtime, bool personalised)
        : runtime_(std::move(runtime)), personalised_(personalised) {}

    bool CanShowAd() const override { return !shown_; }
    void Show(RewardCallback userRewardEarned) override;

    static constexpr const char* kRewardType = "Reward";

  private:
    std::shared_ptr<LocalAdsRuntime> runtime_;
    bool personalised_;
    // Follows the call of Show, not its success or the reward, so CanShowAd is false from then on.
    bool shown_ = false;
};

}  // namespace platform::ads
