#pragma once

#include <functional>
#include <string>

#include "framework/core/SingletonComponent.h"

namespace Orvane::MonetSystem {

// Placeholder of the advertising manager: the in-level tick the gameplay drives and the two
// requests the screens make, answered as if no ad were ever loaded. The advertising issue
// completes it (consent, formats, pacing).
class AdsManager : public SingletonComponent<AdsManager> {
  public:
    // Whether this level runs the in-level tick; off until interstitial pacing exists.
    bool CheckShowAdsInGame() { return showAdsInGame; }
    // Counts time during play; may show an interstitial once pacing exists.
    void ShowAdsInGame() { ++showAdsInGameCalls; }

    // No interstitial is ever ready: the continuation runs at once, exactly once.
    void ShowInterstitialAd(const std::function<void()>& CloseAction, const std::string& /*position*/) {
        if (CloseAction) CloseAction();
    }
    // No rewarded ad is ever ready: the failure action runs, the success action never does.
    void ShowRewardedAd(const std::function<void()>& /*SucceededAction*/, const std::string& /*position*/,
                        const std::function<void()>& FailedAction = {}) {
        if (FailedAction) FailedAction();
    }

    bool showAdsInGame = false;
    // A full-screen ad is on screen; the back key and the focus pause wait while it is.
    bool isAdsShowing = false;
    int showAdsInGameCalls = 0;
};

}  // namespace Orvane::MonetSystem
