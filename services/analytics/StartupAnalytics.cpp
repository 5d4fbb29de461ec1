/*
 * Sends the opening report in one pass: the user id straight to the analytics facade, then the
 * user properties and the session milestone through the tracker. Settings are read at the moment
 * of the call, so whatever should appear has to be stored first. Nothing here remembers that it
 * ran; a second call sends everything again.
 */
#include "services/analytics/StartupAnalytics.h"

#include "framework/settings/GameSettingData.h"

#include "services/analytics/AnalyticsText.h"
#include "services/analytics/InstallId.h"
#include "services/analytics/Milestones.h"
#include "services/analytics/Tracker.h"
#include "services/gameanalytics/GameAnalyticsManager.h"

namespace Analytics {

void StartupAnalytics::SendOpening(const OpeningCounters& counters) {
    MyManager::GameAnalytics::GameAnalyticsManager::SetUserId(InstallId::Get());

    using MyManager::GameSetting::GameSettingData;
    using P = USER_PROPERTIES_TYPE;
    const GameSettingData* record = GameSettingData::Instance();
    // Without a record the purchase count is reported as 0, not left out.
    int purchases = record ? record->Iap_PurchaseCount() : 0;
    const USER_PROPERTIES properties[] = {
        {P::session_start, AnalyticsText::Of(GameSettingData::Game_ActiveTime_Count())},
        {P::unlock_level, AnalyticsText::Of(GameSettingData::Game_PlayLevel())},
        {P::total_duration_play, AnalyticsText::Of(GameSettingData::Game_ActiveTime_Seconds())},
        {P::hardcurrency_coin, AnalyticsText::Of(counters.coins)},
        {P::hardcurrency_star, AnalyticsText::Of(counters.stars)},
        {P::user_ads_inter_count, AnalyticsText::Of(GameSettingData::Ads_InterShowCount())},
        {P::user_ads_rewarded_count, AnalyticsText::Of(GameSettingData::Ads_RewardedShowCount())},
        {P::user_iap_count, AnalyticsText::Of(purchases)},
        {P::user_ads_rewarded, AnalyticsText::Of(GameSettingData::User_AdsRewarded())},
        {P::user_iap, AnalyticsText::Of(GameSettingData::User_IAP())},
    };
    for (const USER_PROPERTIES& property : properties)
        Tracker::SetUserProperties(property);

    // Uses the same count as session_start above: on opening 10 the property is 10 and
    // fs_total_session_10 goes out, on opening 11 no milestone does.
    Milestones::PostSession(GameSettingData::Game_ActiveTime_Count());
}

}  // namespace Analytics
