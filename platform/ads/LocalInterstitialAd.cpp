/*
 * Presents the ad once: the first Show draws whether it fails, and a repeated one counts as failed
 * without using up a draw.
 */
#include "platform/ads/LocalInterstitialAd.h"

#include "platform/ads/LocalAdPresenter.h"
#include "platform/ads/LocalAdsRuntime.h"

namespace platform::ads {

void LocalInterstitialAd::Show() {
    const bool again = shown_;
    shown_ = true;
    LocalAdPresenter::Present(shared_from_this(), AdFormat::Interstitial, runtime_, personalised_,
                              again || runtime_->DrawShowFailure(), nullptr);
}

}  // namespace platform::ads
