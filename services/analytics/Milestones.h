#pragma once

#include <optional>

#include "services/analytics/ML_EVENT_TYPE.h"

namespace Analytics {

// Which milestone a count reaches, and posting it. A milestone goes out through the tracker only,
// which reaches cloud analytics, the social SDK and, for milestones that have a token, the
// attribution SDK exactly once; callers send no token of their own.
class Milestones {
  public:
    // Openings: 1, 2, 3, 4, 5, 7, 10, 12, ... 55.
    static std::optional<ML_EVENT_TYPE> ForSessionCount(int openCount);
    // Won level numbers (index + 1): 1, 5, 10, ... 250; a replayed level counts again.
    static std::optional<ML_EVENT_TYPE> ForLevelWin(int levelNumber);
    // Closed ads, by the count before this one (the milestone number is count + 1).
    static std::optional<ML_EVENT_TYPE> ForForcedAd(int countBefore);
    static std::optional<ML_EVENT_TYPE> ForRewardedAd(int countBefore);

    // Post the milestone of the count, if it has one; true when one was posted.
    static bool PostSession(int openCount);
    static bool PostLevelWin(int levelNumber);
    // Main thread only. Count one closed interstitial or rewarded ad ("countForceAds" / "countRewardAds", and
    // the settings record's shown counters and rewarded-ad flag) and post its milestone: each threshold is
    // passed once, since the stored count only grows.
    static bool CountInterstitialClosed();
    static bool CountRewardedClosed();
    static int InterstitialsClosed();
    static int RewardedClosed();

    static constexpr const char* kCountForceAds = "countForceAds";
    static constexpr const char* kCountRewardAds = "countRewardAds";
};

}  // namespace Analytics
