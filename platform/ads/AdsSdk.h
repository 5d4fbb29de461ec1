#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

// The mobile advertising SDK: initialisation, loading of interstitial and rewarded ads, and
// banner views. Its callbacks may arrive on any thread (see MobileAdsEventExecutor).
class AdsSdk {
  public:
    using InitializationCallback = std::function<void()>;
    using InterstitialLoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd>, const std::optional<AdError>&)>;
    using RewardedLoadCallback =
        std::function<void(std::shared_ptr<RewardedAd>, const std::optional<AdError>&)>;

    virtual ~AdsSdk() = default;

    virtual void Initialize(const std::string& appId, InitializationCallback onComplete) = 0;
    // Exactly one of the two arguments of the callback is set.
    virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialLoadCallback onLoaded) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                              RewardedLoadCallback onLoaded) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, const AdSize& size,
                                                     AdPosition position) = 0;
    // The anchored adaptive banner size for a width in density-independent units (FullWidth for
    // the whole screen) in portrait.
    virtual AdSize PortraitAnchoredAdaptiveSize(int width) const;
    // Per-frame work of the SDK (timers of the stand-ins); called by the executor.
    virtual void Update() {}

    // The installed SDK; the desktop stand-in unless another was installed.
    static AdsSdk& Instance();
    static AdsSdk* InstanceIfCreated();
    // Null goes back to the desktop stand-in on next use.
    static void Install(std::unique_ptr<AdsSdk> sdk);
};

}  // namespace platform::ads
