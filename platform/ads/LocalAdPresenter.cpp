/*
 * Reports a show failure and stops, or opens a card and then fires opened, impression and paid in
 * that order; the reward and the close come later through the card's callbacks.
 */
#include "platform/ads/LocalAdPresenter.h"

#include "platform/ads/LocalAdCard.h"
#include "platform/ads/LocalAdsRuntime.h"

namespace platform::ads {

void LocalAdPresenter::Present(const std::shared_ptr<FullScreenAd>& ad, AdFormat format,
                               const std::shared_ptr<LocalAdsRuntime>& runtime, bool personalised,
                               bool showFails, std::function<void()> onRewardEarned) {
    if (showFails) {
        if (ad->OnAdFullScreenContentFailed) ad->OnAdFullScreenContentFailed(AdError{1, kShowFailed});
        return;
    }
    const LocalAdsConfig::PerFormat& f = runtime->config().For(format);
    // Weak, so the card does not keep the ad alive. If the owner has dropped the ad by the time
    // the card closes, no close is reported.
    std::weak_ptr<FullScreenAd> weak = ad;
    LocalAdCard::Setup setup;
    setup.format = format;
    setup.countdownSeconds = f.countdownSeconds;
    setup.closesItself = !LocalAdCard::HasWindow();
    setup.personalised = personalised;
    setup.onRewardEarned = std::move(onRewardEarned);
    setup.onClosed = [weak] {
        if (auto self = weak.lock())
            if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed();
    };
    LocalAdCard::Open(std::move(setup));
    if (ad->OnAdFullScreenContentOpened) ad->OnAdFullScreenContentOpened();
    if (ad->OnAdImpressionRecorded) ad->OnAdImpressionRecorded();
    if (ad->OnAdPaid) ad->OnAdPaid(AdValue{f.revenueMicros, runtime->config().precision, "USD"});
}

}  // namespace platform::ads
