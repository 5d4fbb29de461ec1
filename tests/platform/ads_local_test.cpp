#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/ConsentSdk.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/ads/LocalAdsConfig.h"
#include "platform/ads/LocalAdsSdk.h"
#include "platform/ads/LocalBannerView.h"
#include "platform/ads/LocalConsentDialog.h"
#include "platform/ads/LocalConsentSdk.h"
#include "platform/ads/LocalConsentStore.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/toast/PlatformToast.h"
#include "support/TestWorld.h"

namespace {
using namespace platform::ads;

class LocalAdsTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        LocalConsentStore::ResetRun();
        MobileAdsEventExecutor::Initialize();
    }
    void TearDown() override {
        AdsSdk::Install(nullptr);
        ConsentSdk::Install(nullptr);
        LocalAdCard::OverrideHasWindow(std::nullopt);
        LocalConsentStore::ResetRun();
        WorldTest::TearDown();
    }
    static LocalAdsConfig Config() {
        LocalAdsConfig c;
        c.initializeSeconds = 0.2;
        c.loadSeconds = 0.5;
        c.interstitial = {1, 0, 6000, 3};
        c.rewarded = {1, 0, 12000, 5};
        c.banner = {1, 0, 300, 0};
        return c;
    }
    LocalAdsSdk& Install(const LocalAdsConfig& config) {
        auto sdk = std::make_unique<LocalAdsSdk>(config);
        LocalAdsSdk& ref = *sdk;
        AdsSdk::Install(std::move(sdk));
        return ref;
    }
    // Subscribes every event of a full-screen ad to the log of what happened.
    void Watch(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened = [this] { happened.push_back("opened"); };
        ad.OnAdImpressionRecorded = [this] { happened.push_back("impression"); };
        ad.OnAdPaid = [this](const std::optional<AdValue>& v) {
            happened.push_back("paid " + std::to_string(v ? v->Value : -1));
        };
        ad.OnAdFullScreenContentClosed = [this] { happened.push_back("closed"); };
        ad.OnAdFullScreenContentFailed = [this](const AdError& e) {
            happened.push_back("failed " + e.message);
        };
    }
    LocalAdCard* Card() { return world->FindObjectOfType<LocalAdCard>(); }
    std::vector<std::string> happened;
};

TEST_F(LocalAdsTest, ConfigTakesTheDataFolderKeysOverTheAssets) {
    LocalAdsConfig assets = LocalAdsConfig::Load();
    EXPECT_EQ(assets.rewarded.revenueMicros, 14000);
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir + "/ads_local.json",
                                           R"({"rewarded": {"fillRate": 0.25}, "precision": "Precise"})"));
    LocalAdsConfig mine = LocalAdsConfig::Load();
    EXPECT_EQ(mine.rewarded.fillRate, 0.25);
    EXPECT_EQ(mine.rewarded.revenueMicros, 14000);
    EXPECT_EQ(mine.precision, AdValue::PrecisionType::Precise);

    engine::LogCapture log;
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir + "/ads_local.json", "{ not json"));
    LocalAdsConfig damaged = LocalAdsConfig::Load();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, LocalAdsConfig::kUnreadable));
    EXPECT_EQ(damaged.rewarded.fillRate, assets.rewarded.fillRate);
}

TEST_F(LocalAdsTest, NumbersTheFieldsCannotHoldAreIgnored) {
    LocalAdsConfig assets = LocalAdsConfig::Load();
    ASSERT_TRUE(engine::Files::WriteAtomic(
        dataDir + "/ads_local.json",
        R"({"seed": -1, "interstitial": {"failFirstLoads": 1e300, "revenueMicros": 1e30}})"));
    engine::LogCapture log;
    LocalAdsConfig mine = LocalAdsConfig::Load();
    EXPECT_EQ(mine.seed, assets.seed);
    EXPECT_EQ(mine.interstitial.failFirstLoads, assets.interstitial.failFirstLoads);
    EXPECT_EQ(mine.interstitial.revenueMicros, assets.interstitial.revenueMicros);
    EXPECT_TRUE(log.Contains(std::string(LocalAdsConfig::kBadNumber) + "failFirstLoads"));
}

TEST_F(LocalAdsTest, LoadsAnswerAfterTheirDelayFilledByTheConfig) {
    LocalAdsConfig config = Config();
    config.interstitial.failFirstLoads = 1;
    config.rewarded.fillRate = 0;
    LocalAdsSdk& sdk = Install(config);
    bool initialised = false;
    sdk.Initialize("app", [&] { initialised = true; });
    std::vector<std::string> answers;
    auto interstitial = [&](std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& e) {
        answers.push_back(ad ? "interstitial" : "interstitial " + e->message);
    };
    sdk.LoadInterstitial("unit", {}, interstitial);
    sdk.LoadInterstitial("unit", {}, interstitial);
    sdk.LoadInterstitial("", {}, interstitial);
    sdk.LoadRewarded("unit", {}, [&](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>&) {
        answers.push_back(ad ? "rewarded" : "no rewarded");
    });
    Seconds(0.4);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(answers.empty());
    Seconds(0.2);
    EXPECT_EQ(answers,
              (std::vector<std::string>{"interstitial No fill.", "interstitial",
                                        std::string("interstitial ") + LocalAdsSdk::kNoUnit, "no rewarded"}));
}

TEST_F(LocalAdsTest, HeadlessCardsCloseThemselvesAfterTheCountdown) {
    LocalAdsSdk& sdk = Install(Config());
    std::shared_ptr<InterstitialAd> ad;
    sdk.LoadInterstitial("unit", {}, [&](auto loaded, const auto&) { ad = loaded; });
    Seconds(0.6);
    ASSERT_TRUE(ad);
    Watch(*ad);
    engine::ui::Canvas* top = nullptr;
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd());
    ASSERT_TRUE(Card());
    for (engine::ui::Canvas* c : engine::ui::Canvas::SortedCanvases())
        top = c;
    EXPECT_EQ(top, Card()->gameObject().GetComponent<engine::ui::Canvas>());
    EXPECT_EQ(happened, (std::vector<std::string>{"opened", "impression", "paid 6000"}));
    Seconds(2.9);
    EXPECT_TRUE(Card());
    Seconds(0.2);
    EXPECT_FALSE(Card());
    EXPECT_EQ(happened.back(), "closed");

    // A shown ad cannot be shown again.
    happened.clear();
    ad->Show();
    EXPECT_EQ(happened, (std::vector<std::string>{"failed The ad failed to show."}));
}

TEST_F(LocalAdsTest, ARewardComesOnlyWhenWatchedToTheEnd) {
    LocalAdCard::OverrideHasWindow(true);
    LocalAdsSdk& sdk = Install(Config());
    std::vector<std::shared_ptr<RewardedAd>> ads;
    for (int i = 0; i < 2; ++i)
        sdk.LoadRewarded("unit", {}, [&](auto loaded, const auto&) { ads.push_back(loaded); });
    Seconds(0.6);
    ASSERT_EQ(ads.size(), 2u);
    int rewards = 0;

    // Skipped after two seconds: closed, no reward.
    Watch(*ads[0]);
    ads[0]->Show([&](const Reward&) { ++rewards; });
    Seconds(2);
    ASSERT_TRUE(Card());
    EXPECT_TRUE(Card()->closable());
    Card()->PressClose();
    Frames(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(happened.back(), "closed");

    // Watched through: the reward, then the player closes it.
    happened.clear();
    Watch(*ads[1]);
    ads[1]->Show([&](const Reward&) { ++rewards; });
    Seconds(5.1);
    EXPECT_EQ(rewards, 1);
    ASSERT_TRUE(Card());
    EXPECT_TRUE(Card()->rewardEarned());
    Card()->closeButton()->Press();
    Frames(1);
    EXPECT_FALSE(Card());
    EXPECT_EQ(happened.back(), "closed");
}

TEST_F(LocalAdsTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
    LocalAdCard::OverrideHasWindow(true);
    LocalAdsSdk& sdk = Install(Config());
    std::shared_ptr<InterstitialAd> ad;
    sdk.LoadInterstitial("unit", {}, [&](auto loaded, const auto&) { ad = loaded; });
    Seconds(0.6);
    Watch(*ad);
    ad->Show();
    Seconds(1);
    EXPECT_FALSE(Card()->closeButton()->gameObject().activeSelf());
    Card()->PressClose();
    Frames(1);
    EXPECT_TRUE(Card());
    Seconds(2.1);
    EXPECT_TRUE(Card()->closeButton()->gameObject().activeSelf());
    Seconds(10);
    EXPECT_TRUE(Card());  // someone is at the window: it waits for them
    Card()->PressClose();
    Frames(1);
    EXPECT_FALSE(Card());
    EXPECT_EQ(happened.back(), "closed");
}

TEST_F(LocalAdsTest, TheBannerStripIsPaidOnceItIsOnScreen) {
    LocalAdsSdk& sdk = Install(Config());
    std::shared_ptr<BannerView> view =
        sdk.CreateBanner("unit", sdk.PortraitAnchoredAdaptiveSize(AdSize::FullWidth), AdPosition::Bottom);
    int loaded = 0;
    std::vector<int64_t> paid;
    view->OnBannerAdLoaded = [&] { ++loaded; };
    view->OnAdPaid = [&](const std::optional<AdValue>& v) { paid.push_back(v->Value); };
    view->Hide();
    view->LoadAd({});
    Seconds(0.6);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(paid.empty());
    auto* local = static_cast<LocalBannerView*>(view.get());
    ASSERT_TRUE(local->strip());
    EXPECT_FALSE(local->strip()->activeSelf());
    view->Show();
    view->Hide();
    view->Show();
    EXPECT_TRUE(local->strip()->activeSelf());
    EXPECT_EQ(paid, (std::vector<int64_t>{300}));
    EXPECT_GT(view->GetHeightInPixels(), 0);
}

TEST_F(LocalAdsTest, TheConsentDialogIsAskedOnceAndRemembered) {
    LocalAdCard::OverrideHasWindow(true);
    {
        LocalConsentSdk consent;
        consent.Update({}, [](const auto&) {});
        EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Required);
        EXPECT_FALSE(consent.CanRequestAds());
        int dismissed = 0;
        consent.LoadAndShowConsentFormIfRequired([&](const auto& e) { dismissed += e ? 100 : 1; });
        auto* dialog = world->FindObjectOfType<LocalConsentDialog>();
        ASSERT_TRUE(dialog);
        Seconds(3);
        EXPECT_EQ(dismissed, 0);  // waits for the player
        dialog->Answer(LocalConsentStore::Answer::Personalised);
        EXPECT_EQ(dismissed, 1);
        EXPECT_TRUE(consent.CanRequestAds());
        EXPECT_EQ(consent.GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    }
    Frames(1);
    LocalConsentStore::ResetRun();  // a new run of the game
    LocalConsentSdk next;
    next.Update({}, [](const auto&) {});
    EXPECT_EQ(next.GetConsentStatus(), ConsentStatus::Obtained);
    int dismissed = 0;
    next.LoadAndShowConsentFormIfRequired([&](const auto&) { ++dismissed; });
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(world->FindObjectOfType<LocalConsentDialog>());
    EXPECT_EQ(LocalConsentStore::Stored(), LocalConsentStore::Answer::Personalised);
}

TEST_F(LocalAdsTest, WithoutAWindowTheDialogAnswersItselfForThisRunOnly) {
    LocalConsentSdk consent;
    consent.Update({}, [](const auto&) {});
    bool dismissed = false;
    consent.LoadAndShowConsentFormIfRequired([&](const auto&) { dismissed = true; });
    Seconds(LocalConsentDialog::kHeadlessAnswerSeconds + 0.1);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(LocalConsentStore::Stored(), LocalConsentStore::Answer::NonPersonalised);
    EXPECT_FALSE(engine::Files::Exists(dataDir + "/" + LocalConsentStore::kFile));
}

TEST_F(LocalAdsTest, ADamagedConsentFileAsksAgain) {
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir + "/" + LocalConsentStore::kFile, "[1,2"));
    engine::LogCapture log;
    EXPECT_FALSE(LocalConsentStore::Stored());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, LocalConsentStore::kUnreadable));
}

TEST_F(LocalAdsTest, NonPersonalisedRequestsSayItOnTheCard) {
    LocalConsentStore::Store(LocalConsentStore::Answer::Personalised, false);
    LocalAdsSdk& sdk = Install(Config());
    AdRequest npa;
    npa.AddExtra(AdRequest::kNonPersonalized, "1");
    std::shared_ptr<InterstitialAd> ad;
    sdk.LoadInterstitial("unit", npa, [&](auto loaded, const auto&) { ad = loaded; });
    Seconds(0.6);
    ad->Show();
    bool found = false;
    for (auto* text : Card()->gameObject().GetComponentsInChildren<engine::ui::Text>())
        found = found || text->text.find("non-personalised") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_F(LocalAdsTest, TheToastGoesAwayAfterTwoSeconds) {
    engine::LogCapture log;
    platform::toast::PlatformToast::Show("No internet connection!");
    EXPECT_TRUE(log.Contains("Toast: No internet connection!"));
    EXPECT_TRUE(world->FindObjectOfType<platform::toast::PlatformToast>());
    Seconds(2.1);
    EXPECT_FALSE(world->FindObjectOfType<platform::toast::PlatformToast>());
}

}  // namespace
