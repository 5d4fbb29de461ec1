/*
 * Answers ad loads from local draws instead of a network. A load settles fill and personalisation
 * at the moment of the call, then waits in the shared runtime's timers; Update pumps those timers,
 * so loads and initialisation are answered only while Update keeps being called. Ads and banners
 * made here hold the same runtime and so share its settings and its random sequence.
 */
#include "platform/ads/LocalAdsSdk.h"

#include "engine/core/Log.h"
#include "platform/ads/LocalAdsConfig.h"
#include "platform/ads/LocalAdsRuntime.h"
#include "platform/ads/LocalBannerView.h"
#include "platform/ads/LocalConsentStore.h"
#include "platform/ads/LocalInterstitialAd.h"
#include "platform/ads/LocalRewardedAd.h"

namespace platform::ads {
namespace {
// The answer comes after the configured delay; an empty ad unit id is never filled.
template <class Ad, class Callback>
void AnswerLoad(const std::shared_ptr<LocalAdsRuntime>& runtime, AdFormat format, const std::string& adUnitId,
                bool personalised, Callback onLoaded) {
    // An empty id skips the draw, so it neither counts towards failFirstLoads nor uses up a random
    // number.
    const bool fill = !adUnitId.empty() && runtime->DrawFill(format);
    // The lambda keeps its own copies, because the references passed in may be gone when the timer
    // runs.
    runtime->After(runtime->config().loadSeconds, [runtime, fill, personalised, adUnitId, onLoaded] {
        if (!onLoaded) return;
        if (!fill) {
            onLoaded(nullptr, AdError{3, adUnitId.empty() ? LocalAdsSdk::kNoUnit
                                                          : runtime->config().loadErrorMessage});
            return;
        }
        onLoaded(std::make_shared<Ad>(runtime, personalised), std::nullopt);
    });
}
}  // namespace

LocalAdsSdk::LocalAdsSdk() : LocalAdsSdk(LocalAdsConfig::Load()) {}

LocalAdsSdk::LocalAdsSdk(const LocalAdsConfig& config)
    : runtime_(std::make_shared<LocalAdsRuntime>(config)) {}

// The request can only take personalisation away: its flag wins, otherwise the stored answer
// decides, and with no answer yet the result is false.
bool LocalAdsSdk::Personalised(const AdRequest& request) {
    if (request.Extra(AdRequest::kNonPersonalized).value_or("0") == "1") return false;
    return LocalConsentStore::Stored().value_or(LocalConsentStore::Answer::NonPersonalised) ==
           LocalConsentStore::Answer::Personalised;
}

void LocalAdsSdk::Initialize(const std::string& appId, InitializationCallback onComplete) {
    engine::Log::Info(std::string(kInitialized) + appId);
    runtime_->After(runtime_->config().initializeSeconds, [onComplete] {
        if (onComplete) onComplete();
    });
}

void LocalAdsSdk::LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                   InterstitialLoadCallback onLoaded) {
    AnswerLoad<LocalInterstitialAd>(runtime_, AdFormat::Interstitial, adUnitId, Personalised(request),
                                    std::move(onLoaded));
}

void LocalAdsSdk::LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                               RewardedLoadCallback onLoaded) {
    AnswerLoad<LocalRewardedAd>(runtime_, AdFormat::Rewarded, adUnitId, Personalised(request),
                                std::move(onLoaded));
}

std::shared_ptr<BannerView> LocalAdsSdk::CreateBanner(const std::string& /*adUnitId*/, const AdSize& size,
                                                      AdPosition position) {
    // Consent is read once here, so an existing banner keeps its setting when the player changes
    // the answer later.
    return std::make_shared<LocalBannerView>(
        runtime_, size, position,
        LocalConsentStore::Stored().value_or(LocalConsentStore::Answer::NonPersonalised) ==
            LocalConsentStore::Answer::Personalised);
}

void LocalAdsSdk::Update() {
    runtime_->Pump();
}

}  // namespace platform::ads
