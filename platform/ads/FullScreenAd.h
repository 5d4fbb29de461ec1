#pragma once

#include <functional>
#include <optional>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

// A loaded full-screen ad. The SDK may call these from any thread; the game hands each call
// back to the main thread through the SDK's executor before touching its own state.
class FullScreenAd {
  public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const AdError&)>;
    // No value when the SDK could not price the impression.
    using PaidCallback = std::function<void(const std::optional<AdValue>&)>;

    virtual ~FullScreenAd() = default;
    FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    // A loaded ad is shown once.
    virtual bool CanShowAd() const = 0;

    Callback OnAdFullScreenContentOpened;
    Callback OnAdFullScreenContentClosed;
    ErrorCallback OnAdFullScreenContentFailed;
    Callback OnAdImpressionRecorded;
    Callback OnAdClicked;
    PaidCallback OnAdPaid;

  protected:
    static void Fire(const Callback& c) {
        if (c) c();
    }
};

class InterstitialAd : public FullScreenAd {
  public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
  public:
    using RewardCallback = std::function<void(const Reward&)>;
    // The reward callback runs when the player has watched enough to earn the reward.
    virtual void Show(RewardCallback userRewardEarned) = 0;
};

}  // namespace platform::ads
