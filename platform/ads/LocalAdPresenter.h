#pragma once

#include <functional>
#include <memory>

#include "platform/ads/FullScreenAd.h"

namespace platform::ads {

class LocalAdsRuntime;

// Shows a desktop stand-in ad: fails to show when the draw says so, else opens the card, records
// the impression and its price, and reports the close. The ad's callbacks fire on the main thread.
class LocalAdPresenter {
  public:
    static void Present(const std::shared_ptr<FullScreenAd>& ad, AdFormat format,
                        const std::shared_ptr<LocalAdsRuntime>& runtime, bool personalised, bool showFails,
                        std::function<void()> onRewardEarned);

    static constexpr const char* kShowFailed = "The ad failed to show.";
};

}  // namespace platform::ads
