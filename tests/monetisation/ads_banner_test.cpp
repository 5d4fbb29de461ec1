/*
 * Checks when the banner may be seen and how its height is worked out. The visibility tests start
 * the ads manager, drive it through its show and hide calls and read the result from the fake
 * SDK's banner. The height tests call the static formula with screen figures, then compare it with
 * the height the live view reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AdsTestWorld.h"
#include "gamecore/inventory/RewardedInfo.h"
#include "gamecore/inventory/RewardedManager.h"

namespace {

TEST_F(AdsTest, TheLoadedBannerShowsAndKeepsItsWantedVisibility) {
    StartAds();
    auto banner = sdk->lastBanner;
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->visible);
    ads->HideBanner();
    EXPECT_FALSE(banner->visible);
    // HideBanner hides the strip but leaves the wanted state on; SetBannerAdVisibility(false)
    // below turns both off.
    EXPECT_TRUE(ads->isShowingBannerAd);
    ads->ShowBanner();
    EXPECT_TRUE(banner->visible);
    ads->SetBannerAdVisibility(false);
    EXPECT_FALSE(ads->isShowingBannerAd);
    EXPECT_FALSE(banner->visible);
    banner->Open();
    banner->Close();
    Frames(1);
    EXPECT_EQ(BareEvents(), (std::vector<std::string>{"OnBannerAdOpened", "OnBannerAdClosed"}));
}

TEST_F(AdsTest, OnceAdsAreRemovedTheBannerNeverComesBack) {
    StartAds();
    auto banner = sdk->lastBanner;
    const std::vector<RewardedInfo> rewards{RewardedInfo(::ItemType::RemoveAds, 1)};
    // Removal goes through the reward path, so this also covers the reward hiding a banner that is
    // already on screen.
    RewardedManager::Rewarded(rewards);
    EXPECT_FALSE(banner->visible);
    ads->ShowBanner();
    ads->SetBannerAdVisibility(true);
    EXPECT_FALSE(banner->visible);
    // A late load of the strip keeps it hidden too.
    banner->LoadAd({});
    Frames(1);
    EXPECT_FALSE(banner->visible);
}

TEST_F(AdsTest, APlayerWithoutAdsNeverSeesTheStartUpBanner) {
    SettingData::SetAds_Enable(false);
    StartAds();
    ASSERT_TRUE(sdk->lastBanner);
    ASSERT_EQ(sdk->Loads(Format::Banner).size(), 1u);
    EXPECT_FALSE(sdk->lastBanner->visible);
    // Zero show calls proves the banner never appeared at all; visible alone could not tell that
    // from shown and then hidden.
    EXPECT_EQ(sdk->lastBanner->showCalls, 0);
}

// The height divided by the rounded dpi / 160 picks 32 (up to 400), 50 (up to 720) or 90, which is
// then multiplied by the unrounded dpi / 160. For 400 dpi and 1000 pixels, 1000 / 2 = 500 picks
// 50, and 50 * 2.5 = 125.
struct HeightCase {
    float dpi;
    int height;
    float pixels;
};

class BannerHeightTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(BannerHeightTest, FollowsTheScreenClass) {
    const HeightCase& c = GetParam();
    EXPECT_FLOAT_EQ(Orvane::MonetSystem::AdsManager::BannerHeightFor(c.dpi, c.height), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerHeightTest,
                         ::testing::Values(HeightCase{160, 400, 32}, HeightCase{160, 401, 50},
                                           HeightCase{160, 720, 50}, HeightCase{160, 721, 90},
                                           HeightCase{320, 800, 64}, HeightCase{320, 2400, 180},
                                           // 240 / 160 = 1.5 and 400 / 160 = 2.5 both round to 2.
                                           HeightCase{240, 1000, 75}, HeightCase{240, 1441, 135},
                                           HeightCase{400, 1000, 125}));

TEST_F(AdsTest, BannerHeightsComeFromTheScreenAndTheView) {
    platform::display::ScreenMetrics::SetOverride(platform::display::ScreenMetrics{480, 1080, 2400});
    // 480 / 160 = 3 and 2400 / 3 = 800, so the class is 90 and the result 90 * 3 = 270.
    EXPECT_FLOAT_EQ(AdsManager::GetBannerHeight(), 270);
    ads = AdsManager::Instance();
    // Before start-up there is no banner view to measure, so the answer is 0.
    EXPECT_EQ(ads->CalculateBannerHeight(), 0);
    StartAds();
    sdk->lastBanner->heightPixels = 150;
    EXPECT_EQ(ads->CalculateBannerHeight(), 150);
}

}  // namespace
