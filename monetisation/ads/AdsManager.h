#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "framework/core/SingletonComponent.h"
#include "framework/time/DateTime.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

namespace MyManager::GameRemote {
class GameRemoteAdConfig;
}

namespace Orvane::MonetSystem {

// The game's advertising: brings the SDK up after consent, keeps one interstitial, one rewarded ad
// and the banner loaded (retrying with a back-off), decides when an interstitial may show, shows
// the formats, and reports impressions, revenue and milestones. Every SDK callback is handed back
// to the main thread through the SDK's executor before it touches anything here.
class AdsManager : public SingletonComponent<AdsManager> {
  public:
    using Action = std::function<void()>;

    AdsManager();

    // Ad unit ids, from the data file at construction; may be overridden like editor values.
    std::string ad_id_interstitial;
    std::string ad_id_rewarded;
    std::string ad_id_banner;
    std::shared_ptr<platform::ads::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::ads::RewardedAd> rewardedAd;
    std::shared_ptr<platform::ads::BannerView> bannerView;
    Action InterstitialAd_CloseAction;
    Action InterstitialAd_SucceededAction;
    Action RewardedAd_SucceededAction;
    Action RewardedAd_FailedAction;
    // The interval gate: an interstitial may show only while it is open.
    bool doneAdInterval = false;
    int32_t bannerRetryAttempt = 0;
    int32_t interstitialRetryAttempt = 0;
    int32_t rewardedRetryAttempt = 0;
    bool isShowingBannerAd = true;
    Action OnInterstitialAdRecordImpression;
    Action OnRewardedAdRecordImpression;
    inline static std::string forceAdsPosition;
    inline static std::string rewardAdsPosition;
    // A full-screen ad of this manager is on screen (the back key and the focus pause wait).
    bool isAdsShowing = false;
    MyManager::DateTime timePause{};
    float timeInGame = 0;

    // Brings the SDK up and loads every format; once per run. Without consent information (a
    // consent error) ads are asked for non-personalised.
    void Init(bool nonPersonalizedAds = false);
    // The continuation runs exactly once: at once when no ad shows, else when the ad closes or
    // fails to show.
    void ShowInterstitialAd(const Action& CloseAction, const std::string& position);
    bool CheckShowAdsInGame();
    void ShowAdsInGame();
    void ShowRewardedAd(const Action& SucceededAction, const std::string& position,
                        const Action& FailedAction = {});
    void HideBanner();
    void ShowBanner();
    void SetBannerAdVisibility(bool flag);
    static float GetBannerHeight();
    // The expected banner height in pixels for a screen.
    static float BannerHeightFor(float dpi, int screenHeightPixels);
    float CalculateBannerHeight();
    bool CheckInternet();
    void ShowMessage(const std::string& msg);

    // The manager exists and a full-screen ad of it is on screen.
    static bool IsShowingAd();
    // Real seconds before the next load after the attempt-th failure in a row: 2, 4, 6, 6, ...
    static double RetryDelaySeconds(int attempt);

    bool isSdkInitialized() const { return sdkInitialized_; }
    bool nonPersonalizedAds() const { return nonPersonalizedAds_; }

    void Awake() override;
    void OnDisable() override;
    void OnApplicationPause(bool pause) override;

    static constexpr const char* kInitialized = "Admob SDK initialized";
    static constexpr const char* kInitTwice = "AdsManager.Init: already initialising, ignored";
    static constexpr const char* kLoadInterSuccess = "Admob Load Inter Success";
    static constexpr const char* kLoadInterFail = "Admob Load Inter Fail";
    static constexpr const char* kCallShowInter = "Call Show Ads Inter Admob";
    static constexpr const char* kShowInter = "Show Ads Inter Admob";
    static constexpr const char* kInterNotReady = "Show Ads - Ads not ready";
    static constexpr const char* kCallShowReward = "Call Show Ads Reward Admob";
    static constexpr const char* kShowReward = "Show Ads Reward Admob";
    static constexpr const char* kNoInternetMessage = "No internet connection!";
    static constexpr const char* kRevenue = "revenue: ";
    static constexpr const char* kRevenueNoRecord =
        "AdsManager: no settings record, revenue kept in the store only";
    static constexpr const char* kActionFailed = "AdsManager: continuation failed";
    static constexpr const char* kBareEventFailed = "AdsManager: analytics event failed";
    static constexpr const char* kPositionInGame = "in_game";
    static constexpr const char* kPositionComeback = "comeback_game";
    static constexpr const char* kPlacementBanner = "Banner";
    static constexpr const char* kPlacementInterstitial = "Interstitial";
    static constexpr const char* kPlacementRewarded = "Rewarded_Video";
    static constexpr const char* kKeyTotalRevenue = "Total_Revenue";
    static constexpr const char* kKeyThreshold = "taichi_threshold";
    static constexpr float kDefaultThreshold = 0.01f;
    static constexpr int kInGameOff = 99999;

  private:
    using Self = engine::Ref<AdsManager>;
    // Hands an SDK callback (from any thread) to the executor; it runs next frame if the manager
    // still exists.
    static void Post(const Self& self, std::function<void(AdsManager&)> work);

    void OnSdkInitialized();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadBannerAd();
    void OnInterstitialLoaded(std::shared_ptr<platform::ads::InterstitialAd> ad,
                              std::optional<platform::ads::AdError> error);
    void OnRewardedLoaded(std::shared_ptr<platform::ads::RewardedAd> ad,
                          std::optional<platform::ads::AdError> error);
    void SubscribeInterstitial(platform::ads::InterstitialAd& ad, int serial);
    void SubscribeRewarded(platform::ads::RewardedAd& ad, int serial);
    void SubscribeBanner(platform::ads::BannerView& view, int serial);

    void OnInterstitialOpened(int serial);
    void OnInterstitialClosed(int serial);
    void OnInterstitialFailed(int serial);
    void OnInterstitialImpression(int serial);
    void OnRewardedOpened(int serial);
    void OnRewardedEarned(int serial);
    void OnRewardedFailed(int serial);
    void OnRewardedClosed(int serial);
    void OnBannerLoaded(int serial);
    void OnBannerFailed(int serial);
    void OnPaid(const std::optional<platform::ads::AdValue>& value, const std::string& placement,
                const std::string& adUnit);

    // A full-screen ad has gone: sound back, and normal speed if a level is being played unpaused.
    void RestoreAfterFullScreen();
    // Closes the gate and opens it after the seconds of real time unless a later wait started.
    void StartIntervalWait(double seconds);
    bool BannerWanted() const;
    platform::ads::AdRequest BuildRequest() const;
    static const MyManager::GameRemote::GameRemoteAdConfig& Row();
    static int HighestLevelIndex();
    static void RunAction(const Action& action);
    static void LogEventBare(const std::string& eventName);

    engine::Task<void> IEIntervalWait(int serial, double seconds);
    engine::Task<void> IERetryLoad(platform::ads::AdFormat format, double seconds);
    engine::Task<void> IEShowAdsInGame();

    std::string appId_;
    bool initCalled_ = false;
    bool sdkInitialized_ = false;
    bool nonPersonalizedAds_ = false;
    int intervalSerial_ = 0;
    int interstitialSerial_ = 0;
    bool interstitialOnScreen_ = false;
    int rewardedSerial_ = 0;
    bool rewardedOnScreen_ = false;
    int bannerSerial_ = 0;
    bool inGameCheckRunning_ = false;
    engine::Subscription removeAdsSubscription_;
};

}  // namespace Orvane::MonetSystem
