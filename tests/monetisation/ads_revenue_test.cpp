/*
 * Pays scripted ad impressions through the test SDK and follows the money into the player record,
 * PlayerPrefs, the cloud events and the attribution service. The paying tests start the ads, bring
 * up the format they need, call Pay with an amount in millionths of a currency unit, and run a
 * frame before reading results. Each impression feeds two sums: one that empties when it reaches a
 * threshold, and a total that keeps growing. The last test leaves revenue aside and checks the
 * counters that closed ads advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestWorld.h"
#include "engine/core/Log.h"

namespace {
using Precision = platform::ads::AdValue::PrecisionType;
using Format = platform::ads::AdFormat;

class RevenueTest : public AdsTest {
  protected:
    SettingData& Record() { return *SettingData::Instance(); }
    // Returns the parameters of the first event with this name, in the order they were sent, with
    // numbers turned into text. Later events of the same name are not looked at, so clear the list
    // or expect a single event. No event and an event without parameters both give an empty list.
    std::vector<std::pair<std::string, std::string>> ParametersOf(const std::string& name) const {
        for (const auto& e : cloud->events) {
            if (e.name != name) continue;
            std::vector<std::pair<std::string, std::string>> out;
            for (const auto& p : e.parameters) {
                if (const auto* text = std::get_if<std::string>(&p.value))
                    out.emplace_back(p.name, *text);
                else if (const auto* real = std::get_if<double>(&p.value))
                    out.emplace_back(p.name, std::to_string(*real));
                else
                    out.emplace_back(p.name, std::to_string(std::get<int64_t>(p.value)));
            }
            return out;
        }
        return {};
    }
};

// 5000 millionths is 0.005f, which widens to about 0.00499999989. Two of them sum to
// 0.00999999978, the same double that 0.01f widens to, but less than the double 0.01. The case
// therefore fails if the comparison mixes a double threshold with float amounts.
TEST_F(RevenueTest, TwoHalfCentImpressionsReachTheThresholdExactly) {
    StartAds();
    ASSERT_FALSE(engine::PlayerPrefs::HasKey("taichi_threshold"));
    ads->ShowRewardedAd(nullptr, "Main FreeCoin");
    Frames(1);
    engine::LogCapture log;
    sdk->lastRewarded->Pay(5000);
    Frames(1);
    EXPECT_TRUE(log.Contains("revenue: 0.005"));
    EXPECT_DOUBLE_EQ(Record().Ads_TaichiTroas(), static_cast<double>(0.005f));
    EXPECT_TRUE(ParametersOf("ad_revenue_with_threshold").empty());

    sdk->lastRewarded->Pay(5000);
    Frames(1);
    // Reaching the threshold empties the running sum, while the total below keeps both
    // impressions.
    EXPECT_EQ(Record().Ads_TaichiTroas(), 0.0);
    EXPECT_DOUBLE_EQ(Record().Ads_TotalRevenue(), 2.0 * static_cast<double>(0.005f));
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Total_Revenue"), 0.01f);
    const auto threshold = ParametersOf("ad_revenue_with_threshold");
    ASSERT_EQ(threshold.size(), 2u);
    EXPECT_EQ(threshold[0], (std::pair<std::string, std::string>{"currency", "USD"}));
    EXPECT_EQ(threshold[1].first, "value");
    // The six-decimal text 0.010000 parses back to 0.01, so exact equality holds here although the
    // raw sum is slightly smaller.
    EXPECT_EQ(std::stod(threshold[1].second), 0.01);
    std::vector<platform::attribution::AttributionEvent> revenueEvents;
    for (const auto& e : attribution->events)
        if (e.token == "m2zt6k") revenueEvents.push_back(e);
    ASSERT_EQ(revenueEvents.size(), 1u);
    ASSERT_TRUE(revenueEvents[0].revenue);
    EXPECT_EQ(revenueEvents[0].revenue->currency, "USD");
    EXPECT_DOUBLE_EQ(revenueEvents[0].revenue->amount, 0.009999999776482582);
}

TEST_F(RevenueTest, TheThresholdIsTheStoredValue) {
    engine::PlayerPrefs::SetFloat("taichi_threshold", 0.02f);
    StartAds();
    // 0.015 already exceeds the 0.01 that is enough when nothing is stored, so silence here shows
    // that the stored 0.02 is used. The next 0.005 completes it.
    sdk->lastBanner->Pay(15000);
    Frames(1);
    EXPECT_TRUE(ParametersOf("ad_revenue_with_threshold").empty());
    sdk->lastBanner->Pay(5000);
    Frames(1);
    EXPECT_FALSE(ParametersOf("ad_revenue_with_threshold").empty());
}

struct PaidCase {
    Format format;
    // Expected twice: as ad_format in the cloud event and as the placement of the attribution
    // record.
    const char* placement;
    const char* unit;
    Precision precision;
    const char* precisionName;
};

class PaidImpressionTest : public RevenueTest, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(PaidImpressionTest, ReachesAnalyticsAndAttributionWithItsPlacement) {
    const PaidCase& c = GetParam();
    StartAds();
    switch (c.format) {
        case Format::Interstitial:
            ShowInterstitial();
            sdk->lastInterstitial->Pay(1250, c.precision);
            break;
        case Format::Rewarded:
            ads->ShowRewardedAd(nullptr, "Main FreeCoin");
            Frames(1);
            sdk->lastRewarded->Pay(1250, c.precision);
            break;
        case Format::Banner:
            // StartAds already leaves a banner to pay on, so this format needs no show call.
            sdk->lastBanner->Pay(1250, c.precision);
            break;
    }
    Frames(1);
    const auto params = ParametersOf("paid_ad_impression");
    // Vectors compare in order, so reordering the sent parameters fails the test. The currency is
    // lower case here and upper case in the threshold event.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"currency", "usd"},
        {"value", std::to_string(static_cast<double>(0.00125f))},
        {"ad_platform", "admob"},
        {"ad_format", c.placement},
        {"precision", c.precisionName},
        {"ad_unit_name", c.unit}};
    EXPECT_EQ(params, expected);
    ASSERT_EQ(attribution->adRevenues.size(), 1u);
    const auto& r = attribution->adRevenues[0];
    EXPECT_EQ(r.source, "admob_sdk");
    EXPECT_EQ(r.currency, "usd");
    EXPECT_EQ(r.adRevenueUnit, c.unit);
    EXPECT_EQ(r.adRevenuePlacement, c.placement);
    EXPECT_DOUBLE_EQ(r.revenue, static_cast<double>(0.00125f));
}

// Each format is paired with a different precision, so three cases cover every format listed here
// and three precision names, but not their combinations.
INSTANTIATE_TEST_SUITE_P(
    Formats, PaidImpressionTest,
    ::testing::Values(PaidCase{Format::Interstitial, "Interstitial", "ca-app-pub-7345912806153384/4061829375",
                               Precision::Precise, "Precise"},
                      PaidCase{Format::Rewarded, "Rewarded_Video", "ca-app-pub-7345912806153384/8127460593",
                               Precision::Estimated, "Estimated"},
                      PaidCase{Format::Banner, "Banner", "ca-app-pub-7345912806153384/1590374826",
                               Precision::PublisherProvided, "PublisherProvided"}));

TEST_F(RevenueTest, AnImpressionWithoutAValueChangesNothing) {
    StartAds();
    ShowInterstitial();
    sdk->lastInterstitial->PayWithoutValue();
    Frames(1);
    // The key must not exist at all: writing a total of zero would also count as a change.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Total_Revenue"));
    EXPECT_EQ(Record().Ads_TotalRevenue(), 0.0);
    EXPECT_TRUE(ParametersOf("paid_ad_impression").empty());
    EXPECT_TRUE(attribution->adRevenues.empty());
}

TEST_F(RevenueTest, ClosedAdsCountTowardTheirMilestones) {
    StartAds();
    // One short of the milestone, so the next close makes it five. The rewarded counter starts at
    // five, so its close lands on six, which has no milestone.
    engine::PlayerPrefs::SetInt("countForceAds", 4);
    engine::PlayerPrefs::SetInt("countRewardAds", 5);
    ShowInterstitial();
    CloseInterstitial();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("countForceAds"), 5);
    const auto names = AllEventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "fs_force_ad_success_5"), names.end());
    // The milestone's token reaches the attribution service once.
    EXPECT_EQ(AttributionTokens(), (std::vector<std::string>{"s8qk3f"}));

    // Only the cloud events are cleared. The attribution list keeps its one token, so a size of
    // one at the end means the rewarded close added none.
    cloud->events.clear();
    ads->ShowRewardedAd(nullptr, "Main FreeCoin");
    Frames(1);
    sdk->lastRewarded->Close();
    Frames(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("countRewardAds"), 6);
    for (const auto& name : AllEventNames())
        EXPECT_EQ(name.rfind("fs_", 0), std::string::npos) << name;
    EXPECT_EQ(AttributionTokens().size(), 1u);
}

}  // namespace
