/*
 * Declares a loaded interstitial for a single Show, which must be owned by a shared_ptr because
 * Show calls shared_from_this.
 */
#pragma once

#include <memory>

#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class LocalAdsRuntime;

class LocalInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<LocalInterstitialAd> {
  public:
    LocalInterstitialAd(std::shared_ptr<LocalAdsRuntime> runtime, bool personalised)
        : runtime_(std::move(runtime)), personalised_(personalised) {}

    bool CanShowAd() const override { return !shown_; }
    void Show() override;

  private:
    std::shared_ptr<LocalAdsRuntime> runtime_;
    bool personalised_;
    // Set by the first Show even if that show fails, so the ad cannot be retried.
    bool shown_ = false;
};

}  // namespace platform::ads
