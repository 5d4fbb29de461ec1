#pragma once

#include "framework/core/SingletonComponent.h"

namespace Orvane::MonetSystem {

// Placeholder of the advertising manager: only the in-level tick the gameplay drives. The
// advertising issue completes it (consent, formats, pacing).
class AdsManager : public SingletonComponent<AdsManager> {
  public:
    // Whether this level runs the in-level tick; off until interstitial pacing exists.
    bool CheckShowAdsInGame() { return showAdsInGame; }
    // Counts time during play; may show an interstitial once pacing exists.
    void ShowAdsInGame() { ++showAdsInGameCalls; }

    bool showAdsInGame = false;
    int showAdsInGameCalls = 0;
};

}  // namespace Orvane::MonetSystem
