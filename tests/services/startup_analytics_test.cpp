/*
 * Fills the game settings and ad counts, calls SendOpening once and compares everything the
 * recording services received. The settings are static state that SendOpening combines with the
 * counters passed in. The opening count decides the milestone: 5 sends one, 6 sends none.
 */
#include <gtest/gtest.h>

#include "AnalyticsTestWorld.h"
#include "services/analytics/InstallId.h"
#include "services/analytics/Milestones.h"
#include "services/analytics/StartupAnalytics.h"

using namespace Analytics;
using MyManager::GameSetting::GameSettingData;

namespace {
class StartupAnalyticsTest : public AnalyticsTest {};
}  // namespace

TEST_F(StartupAnalyticsTest, OpeningSendsTheUserIdTenPropertiesAndTheMilestone) {
    // Three interstitials and one rewarded ad become the counts "3" and "1" below, and the single
    // rewarded ad is enough to turn its flag to "True".
    for (int i = 0; i < 3; ++i)
        Milestones::CountInterstitialClosed();
    Milestones::CountRewardedClosed();
    // Drops whatever the counting above sent, so the event lists below hold only what follows. The
    // user properties are not cleared, so their exact comparison also requires that counting ads
    // sets none.
    cloud->events.clear();
    attribution->events.clear();

    GameSettingData::SetGame_ActiveTime_Count(5);
    GameSettingData::SetGame_PlayLevel(42);
    GameSettingData::SetGame_ActiveTime_Seconds(3600.5);
    GameSettingData::Instance()->SetIap_PurchaseCount(2);
    GameSettingData::SetUser_IAP(true);
    OpeningCounters counters;
    counters.coins = 1250;
    counters.stars = 7;
    StartupAnalytics::SendOpening(counters);

    EXPECT_EQ(cloud->userIds, (std::vector<std::string>{InstallId::Current()}));
    // The comparison above would also hold for an empty id on both sides, so this rules that out.
    EXPECT_FALSE(InstallId::Current().empty());
    // The ad counts and the rewarded flag follow the closed ads counted so far.
    EXPECT_EQ(cloud->userProperties, (std::vector<std::pair<std::string, std::string>>{
                                         {"session_start", "5"},
                                         {"unlock_level", "42"},
                                         {"total_duration_play", "3600.5"},
                                         {"hardcurrency_coin", "1250"},
                                         {"hardcurrency_star", "7"},
                                         {"user_ads_inter_count", "3"},
                                         {"user_ads_rewarded_count", "1"},
                                         {"user_iap_count", "2"},
                                         {"user_ads_rewarded", "True"},
                                         {"user_iap", "True"},
                                     }));
    // An opening count of 5 selects fs_total_session_5, which also has an attribution token, so
    // both services get exactly one event.
    EXPECT_EQ(CloudEventNames(), (std::vector<std::string>{"fs_total_session_5"}));
    EXPECT_EQ(AttributionTokens(), (std::vector<std::string>{"p7vq2k"}));
}

TEST_F(StartupAnalyticsTest, AFreshPlayerReportsNoAdsAndASixthOpeningNoMilestone) {
    GameSettingData::SetGame_ActiveTime_Count(6);
    StartupAnalytics::SendOpening(OpeningCounters{});
    // Must stop the test on failure, because the fixed positions 5 and 8 are read next. The values
    // there show that a zero count and a false flag are still sent, not left out.
    ASSERT_EQ(cloud->userProperties.size(), 10u);
    EXPECT_EQ(cloud->userProperties[5], (std::pair<std::string, std::string>{"user_ads_inter_count", "0"}));
    EXPECT_EQ(cloud->userProperties[8], (std::pair<std::string, std::string>{"user_ads_rewarded", "False"}));
    EXPECT_TRUE(cloud->events.empty());
    EXPECT_TRUE(attribution->events.empty());
}
