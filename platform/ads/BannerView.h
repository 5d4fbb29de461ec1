#pragma once

#include <functional>
#include <optional>

#include "platform/ads/AdTypes.h"

namespace platform::ads {

// A banner strip. Created hidden-or-shown by the SDK, loaded with a request, then shown or
// hidden by the game; the view lives until it is destroyed (its last owner lets go).
class BannerView {
  public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const AdError&)>;
    using PaidCallback = std::function<void(const std::optional<AdValue>&)>;

    virtual ~BannerView() = default;
    BannerView() = default;
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;

    Callback OnBannerAdLoaded;
    ErrorCallback OnBannerAdLoadFailed;
    Callback OnAdFullScreenContentOpened;
    Callback OnAdFullScreenContentClosed;
    Callback OnAdImpressionRecorded;
    Callback OnAdClicked;
    PaidCallback OnAdPaid;
};

}  // namespace platform::ads
