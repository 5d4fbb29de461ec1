#pragma once

#include <memory>

#include "platform/ads/AdsSdk.h"

namespace platform::ads {

class LocalAdsRuntime;

// The advertising SDK on the desktop: loads answer after a short delay, filled by the fill rate of
// "ads_local.json"; ads show as a full-screen "advertisement" card and the banner as a strip; each
// impression is priced by the same file. Requests asking for non-personalised ads, or a player who
// declined personalised ads in the consent dialog, get non-personalised ones.
class LocalAdsSdk : public AdsSdk {
  public:
    LocalAdsSdk();
    explicit LocalAdsSdk(const struct LocalAdsConfig& config);

    void Initialize(const std::string& appId, InitializationCallback onComplete) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded) override;
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                      RewardedLoadCallback onLoaded) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, const AdSize& size,
                                             AdPosition position) override;
    void Update() override;

    static constexpr const char* kInitialized = "Local ads SDK initialised for ";
    static constexpr const char* kNoUnit = "no ad unit id";

  private:
    static bool Personalised(const AdRequest& request);

    std::shared_ptr<LocalAdsRuntime> runtime_;
};

}  // namespace platform::ads
