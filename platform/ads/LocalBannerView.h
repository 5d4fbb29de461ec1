#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "platform/ads/BannerView.h"

namespace platform::ads {

class LocalAdsRuntime;

// The desktop stand-in of a banner: a strip labelled "advertisement" along the bottom (or top)
// of the window, on its own canvas under the full-screen cards. A filled load records one
// impression, paid once the strip is on screen.
class LocalBannerView : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
  public:
    LocalBannerView(std::shared_ptr<LocalAdsRuntime> runtime, AdSize size, AdPosition position,
                    bool personalised);
    ~LocalBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    bool IsVisible() const override { return visible_; }
    float GetHeightInPixels() const override;
    float GetWidthInPixels() const override;

    bool loaded() const { return loaded_; }
    engine::GameObject* strip() const { return strip_.Get(); }

    static constexpr int kSortingOrder = 31000;
    static constexpr const char* kObjectName = "Local Banner";

  private:
    void Build();
    void Apply();
    void PayIfOnScreen();

    std::shared_ptr<LocalAdsRuntime> runtime_;
    AdSize size_;
    AdPosition position_;
    bool personalised_;
    bool visible_ = true;
    bool loaded_ = false;
    bool paidForLoad_ = false;
    engine::Ref<engine::GameObject> strip_;
};

}  // namespace platform::ads
