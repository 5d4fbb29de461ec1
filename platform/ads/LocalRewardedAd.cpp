/*
 * Presents a rewarded ad once, a repeated Show counting as failed, and wraps the caller's callback
 * so that it receives a Reward.
 */
#include "platform/ads/LocalRewardedAd.h"

#include "platform/ads/LocalAdPresenter.h"
#include "platform/ads/LocalAdsRuntime.h"

namespace platform::ads {

void LocalRewardedAd::Show(RewardCallback userRewardEarned) {
    const bool again = shown_;
    shown_ = true;
    std::function<void()> earned;
    // Without a callback, earned stays empty and is passed on that way.
    if (userRewardEarned) earned = [userRewardEarned] { userRewardEarned(Reward{kRewardType, 1}); };
    LocalAdPresenter::Present(shared_from_this(), AdFormat::Rewarded, runtime_, personalised_,
                              again || runtime_->DrawShowFailure(), std::move(earned));
}

}  // namespace platform::ads
