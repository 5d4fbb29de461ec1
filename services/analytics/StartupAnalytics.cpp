#include "services/analytics/StartupAnalytics.h"

#include "services/analytics/AnalyticsText.h"
#include "services/analytics/InstallId.h"
#include "services/analytics/Milestones.h"
#include "services/analytics/Tracker.h"
#include "services/gameanalytics/GameAnalyticsManager.h"

namespace Analytics {

void StartupAnalytics::SendOpening(const OpeningCounters& counters) {
    MyManager::GameAnalytics::GameAnalyticsManager::SetUserId(InstallId::Get());

    int interstitials = Milestones::InterstitialsClosed();
    int rewarded = Milestones::RewardedClosed();
    using P = USER_PROPERTIES_TYPE;
    const USER_PROPERTIES properties[] = {
        {P::session_start, AnalyticsText::Of(counters.openCount)},
        {P::unlock_level, AnalyticsText::Of(counters.playLevel)},
        {P::total_duration_play, AnalyticsText::Of(counters.activeSeconds)},
        {P::hardcurrency_coin, AnalyticsText::Of(counters.coins)},
        {P::hardcurrency_star, AnalyticsText::Of(counters.stars)},
        {P::user_ads_inter_count, AnalyticsText::Of(interstitials)},
        {P::user_ads_rewarded_count, AnalyticsText::Of(rewarded)},
        {P::user_iap_count, AnalyticsText::Of(counters.purchaseCount)},
        {P::user_ads_rewarded, AnalyticsText::Of(rewarded > 0)},
        {P::user_iap, AnalyticsText::Of(counters.purchased)},
    };
    for (const USER_PROPERTIES& property : properties)
        Tracker::SetUserProperties(property);

    Milestones::PostSession(counters.openCount);
}

}  // namespace Analytics
