/*
 * Loads, shows and accounts for interstitial, rewarded and banner ads, and keeps sound, game speed
 * and ad timing in step with them. Init comes first; once the SDK reports back, each format is
 * loaded, and failed loads are retried after a growing delay. SDK callbacks go through Post, which
 * hands the work to an update executor and drops it if the manager is gone. Serial numbers tie
 * callbacks and waits to the ad or pause they belong to. Interstitials also pass a time gate,
 * doneAdInterval, which closes when one is shown and reopens some time after a full-screen ad
 * ends.
 */
#include "monetisation/ads/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/settings/GameSettingData.h"
#include "framework/speed/GameSpeedManager.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/inventory/RewardedManager.h"
#include "monetisation/ads/AdUnitIds.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/analytics/CloudAnalytics.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/display/ScreenMetrics.h"
#include "platform/net/NetworkReachability.h"
#include "platform/toast/PlatformToast.h"
#include "services/analytics/Feature_AD_STATUS.h"
#include "services/analytics/Milestones.h"
#include "services/analytics/Tracker.h"
#include "services/firebase/FirebaseManager.h"
#include "services/gameanalytics/GameAnalyticsManager.h"
#include "uiframework/LoadingCanvas.h"

namespace Orvane::MonetSystem {
namespace {
using platform::ads::AdError;
using platform::ads::AdFormat;
using platform::ads::AdRequest;
using platform::ads::AdsSdk;
using platform::ads::AdValue;
using platform::ads::InterstitialAd;
using platform::ads::RewardedAd;
using AdStatus = Analytics::Feature_AD_STATUS;
using MyManager::GameSetting::GameSettingData;

// The internet value is the caller's claim: not-ready reports pass a fresh reachability result,
// show failures pass _yes without checking, and completed ads pass NONE.
void ReportAdStatus(AdStatus::ACTION_NAME action, const std::string& position, AdStatus::STATUS_RESULT result,
                    AdStatus::STATUS_INTERNET internet) {
    AdStatus record;
    record.action_name = action;
    record.status_Ad_position = position;
    record.status_result = result;
    record.status_internet = internet;
    Analytics::Tracker::LogEvent(record);
}

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

// The ids are read once, at construction, so they are in place before Init hands appId_ to the SDK
// and before the first load uses a unit id.
AdsManager::AdsManager() {
    AdUnitIds ids = AdUnitIds::Load();
    appId_ = ids.app_id;
    ad_id_interstitial = ids.ad_id_interstitial;
    ad_id_rewarded = ids.ad_id_rewarded;
    ad_id_banner = ids.ad_id_banner;
}

void AdsManager::Awake() {
    SingletonComponent<AdsManager>::Awake();
    // A second manager that did not become the shared instance stops here, so only one of them
    // subscribes to the ad removal event.
    if (instance_.Get() != this) return;
    platform::ads::MobileAdsEventExecutor::Initialize();
    // Removing ads takes the banner away at once.
    removeAdsSubscription_ = RewardedManager::OnRemoveAdsRewarded.Subscribe([this] { HideBanner(); });
}

// The loading animation is hidden here only while a check is waiting, because the stopped routine
// can no longer reach its own hide call.
void AdsManager::OnDisable() {
    // Owned routines stop with the component; a stopped in-level check must not block the next.
    if (inGameCheckRunning_) My_Manager::Game_UI::Scripts::LoadingCanvas::HideLoadingAnimation();
    inGameCheckRunning_ = false;
}

bool AdsManager::IsShowingAd() {
    return IsInstanceExisting() && instance_->isAdsShowing;
}

// The handle is resolved when the work runs, not when it is queued, so a callback that outlives
// the manager finds null and does nothing. SDK callbacks should reach members only this way.
void AdsManager::Post(const Self& self, std::function<void(AdsManager&)> work) {
    platform::ads::MobileAdsEventExecutor::ExecuteInUpdate([self, work] {
        if (AdsManager* manager = self.Get()) work(*manager);
    });
}

// Doubles with each failed attempt, kept between 1 and 6 seconds: attempt 1 waits 2, attempt 2
// waits 4, and attempt 3 would give 8 but waits 6, as do later ones.
double AdsManager::RetryDelaySeconds(int attempt) {
    return std::min(std::max(std::pow(2.0, attempt), 1.0), 6.0);
}

// Looked up on each call, so a configuration that appears later is picked up. Until then a static
// row with its constructed values stands in, which keeps the returned reference valid.
const MyManager::GameRemote::GameRemoteAdConfig& AdsManager::Row() {
    static const MyManager::GameRemote::GameRemoteAdConfig kConstructionRow;
    const auto* row = MyManager::GameRemote::GameRemoteAdConfig::Instance();
    return row ? *row : kConstructionRow;
}

// Missing game data counts as level index 0, so the level conditions treat the player as a
// beginner.
int AdsManager::HighestLevelIndex() {
    GameCoreData* core = GameCoreData::Instance();
    if (!core || !core->GameplayData()) return 0;
    return core->GameplayData()->HighestLevelIndex();
}

void AdsManager::RunAction(const Action& action) {
    engine::Log::RunGuarded(action, kActionFailed);
}

// Does nothing until Firebase is initialized, and logs a standard exception instead of passing it
// on, so a failed event cannot cut short the ad handler that sent it.
void AdsManager::LogEventBare(const std::string& eventName) {
    if (!MyManager::Plugin::Firebase::FirebaseManager::IsInitialized()) return;
    try {
        platform::analytics::CloudAnalytics::Instance().LogEvent(eventName, {});
    } catch (const std::exception& e) {
        engine::Log::Exception(e, kBareEventFailed);
    }
}

bool AdsManager::CheckInternet() {
    return platform::NetworkReachability::IsReachable();
}

void AdsManager::ShowMessage(const std::string& msg) {
    platform::toast::PlatformToast::Show(msg);
}

AdRequest AdsManager::BuildRequest() const {
    AdRequest request;
    if (nonPersonalizedAds_) request.AddExtra(AdRequest::kNonPersonalized, "1");
    return request;
}

// --- start-up and loading

void AdsManager::Init(bool nonPersonalizedAds) {
    // A repeated call is ignored together with its argument: the choice made in the first call
    // holds for every later request.
    if (initCalled_) {
        engine::Log::Warning(kInitTwice);
        return;
    }
    initCalled_ = true;
    // Must be set before the SDK starts, since the loads that follow initialization read it in
    // BuildRequest.
    nonPersonalizedAds_ = nonPersonalizedAds;
    platform::ads::MobileAdsEventExecutor::Initialize();
    Self self(this);
    AdsSdk::Instance().Initialize(appId_,
                                  [self] { Post(self, [](AdsManager& m) { m.OnSdkInitialized(); }); });
}

void AdsManager::OnSdkInitialized() {
    sdkInitialized_ = true;
    engine::Log::Info(kInitialized);
    LoadInterstitialAd();
    LoadRewardedAd();
    LoadBannerAd();
    // Closes the interstitial gate for the first second after initialization, whether or not an ad
    // arrives sooner.
    StartIntervalWait(1.0);
}

void AdsManager::LoadInterstitialAd() {
    // Dropping the old ad first makes a show request take the not-ready path until a new one has
    // arrived.
    interstitialAd.reset();
    Self self(this);
    AdsSdk::Instance().LoadInterstitial(
        ad_id_interstitial, BuildRequest(),
        [self](std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error) {
            // The error comes in by reference but is read later, when the posted work runs, so the
            // work carries its own copy. The shared pointer likewise keeps the ad alive until
            // then.
            std::optional<AdError> e = error;
            Post(self, [ad, e](AdsManager& m) { m.OnInterstitialLoaded(ad, e); });
        });
}

void AdsManager::OnInterstitialLoaded(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        ++interstitialRetryAttempt;
        // There is no limit on attempts: each failure schedules another load, and the counter
        // affects only the delay. A success sets it back to 0, so the next failure waits 2 seconds
        // again.
        StartCoroutine(IERetryLoad(AdFormat::Interstitial, RetryDelaySeconds(interstitialRetryAttempt)));
        engine::Log::Info(kLoadInterFail);
        engine::Log::Warning(error ? error->message : std::string());
        return;
    }
    interstitialRetryAttempt = 0;
    interstitialAd = std::move(ad);
    engine::Log::Info(kLoadInterSuccess);
}

void AdsManager::LoadRewardedAd() {
    rewardedAd.reset();
    Self self(this);
    AdsSdk::Instance().LoadRewarded(
        ad_id_rewarded, BuildRequest(),
        [self](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
            std::optional<AdError> e = error;
            Post(self, [ad, e](AdsManager& m) { m.OnRewardedLoaded(ad, e); });
        });
}

void AdsManager::OnRewardedLoaded(std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        ++rewardedRetryAttempt;
        StartCoroutine(IERetryLoad(AdFormat::Rewarded, RetryDelaySeconds(rewardedRetryAttempt)));
        LogEventBare("OnRewardedAdFailedToLoad_Admob");
        return;
    }
    rewardedRetryAttempt = 0;
    rewardedAd = std::move(ad);
    LogEventBare("OnRewardedAdLoaded_Admob");
}

engine::Task<void> AdsManager::IERetryLoad(AdFormat format, double seconds) {
    co_await engine::WaitRealSeconds(seconds);
    switch (format) {
        case AdFormat::Interstitial:
            LoadInterstitialAd();
            break;
        case AdFormat::Rewarded:
            LoadRewardedAd();
            break;
        case AdFormat::Banner:
            // Checked after the wait, so removing ads in the meantime ends the banner's chain of
            // retries. The other two formats reload without this check.
            if (GameSettingData::Ads_Enable()) LoadBannerAd();
            break;
    }
}

// Closes the gate at once and numbers the new wait. Suppose wait 4 is running when an interstitial
// is shown: the serial becomes 5, so wait 4 ends without effect, and closing the ad starts wait 6,
// which opens the gate.
void AdsManager::StartIntervalWait(double seconds) {
    doneAdInterval = false;
    StartCoroutine(IEIntervalWait(++intervalSerial_, seconds));
}

engine::Task<void> AdsManager::IEIntervalWait(int serial, double seconds) {
    co_await engine::WaitRealSeconds(seconds);
    // Only the latest wait opens the gate: an earlier one ending must not cut a later pause short.
    if (serial == intervalSerial_) doneAdInterval = true;
}

// --- interstitials

void AdsManager::ShowInterstitialAd(const Action& CloseAction, const std::string& position) {
    engine::Log::Info(kCallShowInter);
    // On every path that shows no ad, CloseAction runs right away, so the caller can put its next
    // step there. With interLevelTesting at 5, index 4 is turned away here and index 5 goes on.
    if (!GameSettingData::Ads_Enable() || HighestLevelIndex() < Row().interLevelTesting) {
        RunAction(CloseAction);
        return;
    }
    forceAdsPosition = position;
    if (!doneAdInterval) {
        RunAction(CloseAction);
        return;
    }
    if (interstitialAd && interstitialAd->CanShowAd()) {
        doneAdInterval = false;
        // No wait still running may reopen the gate behind the ad now showing.
        ++intervalSerial_;
        InterstitialAd_CloseAction = CloseAction;
        interstitialOnScreen_ = true;
        // The handlers and the on-screen flag are set before Show, so no event of this ad can
        // arrive without a handler or be taken for one of an ad already gone.
        SubscribeInterstitial(*interstitialAd, ++interstitialSerial_);
        interstitialAd->Show();
        isAdsShowing = true;
        engine::Log::Info(kShowInter);
        return;
    }
    RunAction(CloseAction);
    const bool online = CheckInternet();
    LogEventBare(online ? "InterstitialNotReady_InternetReady_Admob"
                        : "InterstitialNotReady_InternetNotReady_Admob");
    ReportAdStatus(AdStatus::ACTION_NAME::_force_ads, forceAdsPosition, AdStatus::STATUS_RESULT::_fail,
                   online ? AdStatus::STATUS_INTERNET::_yes : AdStatus::STATUS_INTERNET::_no);
    LogEventBare("InterstitialNotReady_Admob");
    engine::Log::Info(kInterNotReady);
}

// Each handler carries the serial of the ad it was attached for, which lets the On... methods
// recognise events of an earlier ad. The paid handler has none, because revenue counts whichever
// ad earned it.
void AdsManager::SubscribeInterstitial(InterstitialAd& ad, int serial) {
    Self self(this);
    ad.OnAdFullScreenContentOpened = [self, serial] {
        Post(self, [serial](AdsManager& m) { m.OnInterstitialOpened(serial); });
    };
    ad.OnAdFullScreenContentClosed = [self, serial] {
        Post(self, [serial](AdsManager& m) { m.OnInterstitialClosed(serial); });
    };
    ad.OnAdFullScreenContentFailed = [self, serial](const AdError&) {
        Post(self, [serial](AdsManager& m) { m.OnInterstitialFailed(serial); });
    };
    ad.OnAdImpressionRecorded = [self, serial] {
        Post(self, [serial](AdsManager& m) { m.OnInterstitialImpression(serial); });
    };
    ad.OnAdClicked = [] {};
    ad.OnAdPaid = [self](const std::optional<AdValue>& value) {
        std::optional<AdValue> v = value;
        Post(self, [v](AdsManager& m) { m.OnPaid(v, kPlacementInterstitial, m.ad_id_interstitial); });
    };
}

void AdsManager::OnInterstitialOpened(int serial) {
    // A late "opened" of an ad already gone must not leave the game silent.
    if (serial != interstitialSerial_ || !interstitialOnScreen_) return;
    engine::AudioListener::SetVolume(0);
}

void AdsManager::OnInterstitialClosed(int serial) {
    // Closed and failed share this test, and the first to pass clears the flag, so one ad finishes
    // only once even if both events come.
    if (serial != interstitialSerial_ || !interstitialOnScreen_) return;
    interstitialOnScreen_ = false;
    // The field is emptied before the action runs, so the action cannot run twice. The gate is
    // still closed at this point: if the action asks for another interstitial, that request just
    // runs its own CloseAction.
    RunAction(std::exchange(InterstitialAd_CloseAction, nullptr));
    LoadInterstitialAd();
    isAdsShowing = false;
    // The pause between ads is counted from the closing, not from the showing, so a long ad does
    // not use it up.
    StartIntervalWait(Row().timeInterval);
    RestoreAfterFullScreen();
    ReportAdStatus(AdStatus::ACTION_NAME::_force_ads, forceAdsPosition, AdStatus::STATUS_RESULT::_succeed,
                   AdStatus::STATUS_INTERNET::NONE);
    Analytics::Milestones::CountInterstitialClosed();
    LogEventBare("InterstitialAdClosedEvent_Admob");
    LogEventBare("InterstitialAdClosedEvent_Admob_" + forceAdsPosition);
}

void AdsManager::OnInterstitialFailed(int serial) {
    if (serial != interstitialSerial_ || !interstitialOnScreen_) return;
    interstitialOnScreen_ = false;
    RunAction(std::exchange(InterstitialAd_CloseAction, nullptr));
    isAdsShowing = false;
    // A failed show also costs the full interval, which keeps the next request from trying again
    // immediately.
    StartIntervalWait(Row().timeInterval);
    LoadInterstitialAd();
    RestoreAfterFullScreen();
    LogEventBare("InterstitialAdShowFailedEvent_Admob");
    ReportAdStatus(AdStatus::ACTION_NAME::_force_ads, forceAdsPosition, AdStatus::STATUS_RESULT::_fail,
                   AdStatus::STATUS_INTERNET::_yes);
}

// The on-screen flag is not tested, so an impression reported after the closing still counts. The
// succeeded action is used up by the first impression, while OnInterstitialAdRecordImpression
// stays set for later ones.
void AdsManager::OnInterstitialImpression(int serial) {
    if (serial != interstitialSerial_) return;
    RunAction(std::exchange(InterstitialAd_SucceededAction, nullptr));
    RunAction(OnInterstitialAdRecordImpression);
}

void AdsManager::RestoreAfterFullScreen() {
    engine::AudioListener::SetVolume(1);
    // A pause in force stays (the pause screen resumes it); outside a level nothing is playing.
    auto* speed = MyManager::GameSpeed::GameSpeedManager::Instance();
    if (speed && speed->isPlaying() && !speed->isPausing()) speed->StartGame();
}

// --- in-level tick and return to the game

bool AdsManager::CheckShowAdsInGame() {
    if (!GameSettingData::Ads_Enable()) return false;
    const auto& row = Row();
    if (HighestLevelIndex() <= row.levelInterInGame) return false;
    if (row.interInGame >= kInGameOff) return false;
    // A positive answer has a side effect: it restarts the in-level clock, so calling this again
    // during a level postpones the next ad.
    timeInGame = 0;
    return true;
}

void AdsManager::ShowAdsInGame() {
    timeInGame += engine::Time::deltaTime();
    // One check at a time: the frames of its short wait must not start more of them.
    if (inGameCheckRunning_) return;
    // The clock test comes first, so reachability is not queried on the frames before the time is
    // up. If the network or the gate then says no, the clock keeps its value and the conditions
    // are tried again on the next call.
    if (timeInGame >= Row().interInGame && CheckInternet() && doneAdInterval) {
        inGameCheckRunning_ = true;
        StartCoroutine(IEShowAdsInGame());
    }
}

engine::Task<void> AdsManager::IEShowAdsInGame() {
    using My_Manager::Game_UI::Scripts::LoadingCanvas;
    LoadingCanvas::ShowLoadingAnimation();
    co_await engine::WaitSeconds(0.3);
    LoadingCanvas::HideLoadingAnimation();
    // Cleared before the request so that later frames can check again; while an ad is up, the
    // closed gate holds them back.
    inGameCheckRunning_ = false;
    // The clock restarts through CloseAction, which also runs when no ad is shown, so the full
    // in-level time must pass before another try. The action may capture this because it either
    // runs at once or is kept in a field of this same object.
    ShowInterstitialAd([this] { timeInGame = 0; }, kPositionInGame);
}

void AdsManager::OnApplicationPause(bool pause) {
    if (pause) {
        timePause = MyManager::DateTime::Now();
        return;
    }
    const auto& row = Row();
    if (!row.interResume) return;
    if (HighestLevelIndex() <= row.interLevelTesting) return;
    const int64_t away = MyManager::DateTime::Now().Ticks() - timePause.Ticks();
    // Time away is compared in ticks, with the cast keeping the product in 64-bit integers. Being
    // away for exactly the threshold is enough: with 30 seconds configured, 30.0 requests an ad
    // and 29.9 only refreshes timePause.
    if (away >= static_cast<int64_t>(row.resumeThreshold) * MyManager::DateTime::TicksPerSecond) {
        ShowInterstitialAd([this] { timePause = MyManager::DateTime::Now(); }, kPositionComeback);
        return;
    }
    timePause = MyManager::DateTime::Now();
}

// --- rewarded ads

void AdsManager::ShowRewardedAd(const Action& SucceededAction, const std::string& position,
                                const Action& FailedAction) {
    engine::Log::Info(kCallShowReward);
    // Rewarded ads skip the ads-enabled, level and interval conditions that interstitials have;
    // only a loaded ad is needed. The suffix becomes part of the reported position, so "LoseGame
    // Revive" is recorded as "LoseGame Revive_admob".
    rewardAdsPosition = position + "_admob";
    if (rewardedAd && rewardedAd->CanShowAd()) {
        RewardedAd_SucceededAction = SucceededAction;
        RewardedAd_FailedAction = FailedAction;
        rewardedOnScreen_ = true;
        const int serial = ++rewardedSerial_;
        SubscribeRewarded(*rewardedAd, serial);
        Self self(this);
        // The reward arrives through this callback, apart from the full-screen events, but with
        // the same serial, so it can be matched to the actions stored above.
        rewardedAd->Show([self, serial](const platform::ads::Reward&) {
            Post(self, [serial](AdsManager& m) { m.OnRewardedEarned(serial); });
        });
        isAdsShowing = true;
        engine::Log::Info(kShowReward);
        return;
    }
    RunAction(FailedAction);
    ShowMessage(kNoInternetMessage);
    const bool online = CheckInternet();
    LogEventBare(online ? "RewardedVideoAdNotReady_InternetReady_Admob"
                        : "RewardedVideoAdNotReady_InternetNotReady_Admob");
    ReportAdStatus(AdStatus::ACTION_NAME::_ads_reward, rewardAdsPosition, AdStatus::STATUS_RESULT::_fail,
                   online ? AdStatus::STATUS_INTERNET::_yes : AdStatus::STATUS_INTERNET::_no);
    LogEventBare("RewardedVideoAdNotReady_Admob");
}

void AdsManager::SubscribeRewarded(RewardedAd& ad, int serial) {
    Self self(this);
    ad.OnAdFullScreenContentOpened = [self, serial] {
        Post(self, [serial](AdsManager& m) { m.OnRewardedOpened(serial); });
    };
    ad.OnAdFullScreenContentFailed = [self, serial](const AdError&) {
        Post(self, [serial](AdsManager& m) { m.OnRewardedFailed(serial); });
    };
    ad.OnAdFullScreenContentClosed = [self, serial] {
        Post(self, [serial](AdsManager& m) { m.OnRewardedClosed(serial); });
    };
    ad.OnAdPaid = [self](const std::optional<AdValue>& value) {
        std::optional<AdValue> v = value;
        Post(self, [v](AdsManager& m) { m.OnPaid(v, kPlacementRewarded, m.ad_id_rewarded); });
    };
}

void AdsManager::OnRewardedOpened(int serial) {
    if (serial != rewardedSerial_ || !rewardedOnScreen_) return;
    engine::AudioListener::SetVolume(0);
}

void AdsManager::OnRewardedEarned(int serial) {
    // Only the ad the current actions were given with may run them.
    if (serial != rewardedSerial_) return;
    // The on-screen flag is deliberately no condition here: a reward reported after the closing is
    // still granted, as long as no newer rewarded ad has been shown. Emptying the field first
    // means a repeated report grants nothing more.
    RunAction(std::exchange(RewardedAd_SucceededAction, nullptr));
    RunAction(OnRewardedAdRecordImpression);
    LogEventBare("OnUserEarnedReward");
}

void AdsManager::OnRewardedFailed(int serial) {
    if (serial != rewardedSerial_ || !rewardedOnScreen_) return;
    rewardedOnScreen_ = false;
    // Reloading drops the failed ad before the failure action runs, so that action already sees no
    // rewarded ad ready. Unlike a closing, a failure leaves the interstitial gate as it was.
    LoadRewardedAd();
    RunAction(std::exchange(RewardedAd_FailedAction, nullptr));
    isAdsShowing = false;
    RestoreAfterFullScreen();
    ReportAdStatus(AdStatus::ACTION_NAME::_ads_reward, rewardAdsPosition, AdStatus::STATUS_RESULT::_fail,
                   AdStatus::STATUS_INTERNET::_yes);
    LogEventBare("OnRewardedAdFailedToShow_Admob");
}

void AdsManager::OnRewardedClosed(int serial) {
    if (serial != rewardedSerial_ || !rewardedOnScreen_) return;
    rewardedOnScreen_ = false;
    // Neither stored action runs on closing; the reward is handled by OnRewardedEarned alone.
    LoadRewardedAd();
    isAdsShowing = false;
    // A finished rewarded ad also starts the interstitial pause, so the player does not get an
    // interstitial right after it.
    StartIntervalWait(Row().timeInterval);
    RestoreAfterFullScreen();
    LogEventBare("OnRewardedAdClosed_Admob");
    ReportAdStatus(AdStatus::ACTION_NAME::_ads_reward, rewardAdsPosition, AdStatus::STATUS_RESULT::_succeed,
                   AdStatus::STATUS_INTERNET::NONE);
    Analytics::Milestones::CountRewardedClosed();
}

// --- banner

bool AdsManager::BannerWanted() const {
    // Once ads are removed the banner stays away, whatever the wanted visibility says.
    return isShowingBannerAd && GameSettingData::Ads_Enable();
}

void AdsManager::LoadBannerAd() {
    bannerView.reset();
    AdsSdk& sdk = AdsSdk::Instance();
    bannerView =
        sdk.CreateBanner(ad_id_banner, sdk.PortraitAnchoredAdaptiveSize(platform::ads::AdSize::FullWidth),
                         platform::ads::AdPosition::Bottom);
    if (!bannerView) return;
    // The new serial makes OnBannerLoaded and OnBannerFailed ignore late results of the view just
    // replaced, so an old failure cannot start another retry.
    SubscribeBanner(*bannerView, ++bannerSerial_);
    // Hidden before loading if unwanted; OnBannerLoaded decides again, because the wanted state
    // may change while the request is under way.
    if (!BannerWanted()) bannerView->Hide();
    AdRequest request = BuildRequest();
    request.AddExtra("collapsible", "bottom");
    bannerView->LoadAd(request);
}

void AdsManager::SubscribeBanner(platform::ads::BannerView& view, int serial) {
    Self self(this);
    view.OnBannerAdLoaded = [self, serial] {
        Post(self, [serial](AdsManager& m) { m.OnBannerLoaded(serial); });
    };
    view.OnBannerAdLoadFailed = [self, serial](const AdError&) {
        Post(self, [serial](AdsManager& m) { m.OnBannerFailed(serial); });
    };
    view.OnAdFullScreenContentOpened = [self] {
        Post(self, [](AdsManager&) { LogEventBare("OnBannerAdOpened"); });
    };
    view.OnAdFullScreenContentClosed = [self] {
        Post(self, [](AdsManager&) { LogEventBare("OnBannerAdClosed"); });
    };
    view.OnAdPaid = [self](const std::optional<AdValue>& value) {
        std::optional<AdValue> v = value;
        Post(self, [v](AdsManager& m) { m.OnPaid(v, kPlacementBanner, m.ad_id_banner); });
    };
}

void AdsManager::OnBannerLoaded(int serial) {
    if (serial != bannerSerial_ || !bannerView) return;
    if (BannerWanted())
        bannerView->Show();
    else
        bannerView->Hide();
    LogEventBare("OnBannerAdLoaded");
}

void AdsManager::OnBannerFailed(int serial) {
    if (serial != bannerSerial_) return;
    // The retry goes through LoadBannerAd, which builds a new view instead of reusing the failed
    // one.
    ++bannerRetryAttempt;
    StartCoroutine(IERetryLoad(AdFormat::Banner, RetryDelaySeconds(bannerRetryAttempt)));
    LogEventBare("OnBannerAdFailedToLoad");
}

void AdsManager::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdsManager::ShowBanner() {
    if (bannerView && GameSettingData::Ads_Enable()) bannerView->Show();
}

void AdsManager::SetBannerAdVisibility(bool flag) {
    // The wish is stored even when no view exists, and BannerWanted applies it to banners created
    // or loaded later. Calling ShowBanner or HideBanner directly affects only the current view and
    // leaves this flag alone.
    isShowingBannerAd = flag;
    if (flag)
        ShowBanner();
    else
        HideBanner();
}

// Picks 32, 50 or 90 density-independent units by screen height and converts them to pixels. At
// 320 dpi k is 2, so a height of 1280 lies between 800 and 1440 and gives 50 units, or 100 pixels.
// At 240 dpi, 1.5 rounds to 2; at 400 dpi, 2.5 also rounds to 2.
float AdsManager::BannerHeightFor(float dpi, int screenHeightPixels) {
    // Halves go to the even integer, as the platform's rounding does.
    const float k = std::nearbyint(dpi / 160.0f);
    float units = 50;
    if (screenHeightPixels <= 400 * k)
        units = 32;
    else if (screenHeightPixels > 720 * k)
        units = 90;
    return dpi * units / 160.0f;
}

// An estimate from screen metrics that works before any banner exists, whereas
// CalculateBannerHeight asks the current view and gives 0 without one.
float AdsManager::GetBannerHeight() {
    const platform::display::ScreenMetrics m = platform::display::ScreenMetrics::Current();
    return BannerHeightFor(m.dpi, m.heightPixels);
}

float AdsManager::CalculateBannerHeight() {
    return bannerView ? bannerView->GetHeightInPixels() : 0.0f;
}

// --- revenue

void AdsManager::OnPaid(const std::optional<AdValue>& value, const std::string& placement,
                        const std::string& adUnit) {
    if (!value) return;
    // The SDK counts in millionths of a currency unit, so 2500 becomes 0.0025.
    const float v = static_cast<float>(value->Value) / 1000000.0f;
    engine::Log::Info(kRevenue + Text(v));
    // This total lives in the preferences, apart from the settings record, so it grows even when
    // the record is absent.
    engine::PlayerPrefs::SetFloat(kKeyTotalRevenue, engine::PlayerPrefs::GetFloat(kKeyTotalRevenue, 0) + v);

    if (GameSettingData* record = GameSettingData::Instance()) {
        record->SetAds_TotalRevenue(record->Ads_TotalRevenue() + v);
        record->SetAds_TaichiTroas(record->Ads_TaichiTroas() + v);
        const float threshold = engine::PlayerPrefs::GetFloat(kKeyThreshold, kDefaultThreshold);
        // Revenue gathers until it reaches the threshold and is then sent as one sum. With a
        // threshold of 0.01 and 0.008 gathered, a payment of 0.0025 sends the whole 0.0105, and
        // gathering restarts from 0 with no remainder carried over.
        if (record->Ads_TaichiTroas() >= static_cast<double>(threshold)) {
            using MyManager::GameAnalytics::GameAnalyticsManager;
            const double troas = record->Ads_TaichiTroas();
            GameAnalyticsManager::LogEvent(
                "ad_revenue_with_threshold",
                GameAnalyticsManager::ParameterList{platform::analytics::Parameter("currency", "USD"),
                                                    platform::analytics::Parameter("value", troas)});
            GameAnalyticsManager::LogRevenue_Adjust("paid_ad_impression_with_threshold", "USD", troas);
            record->SetAds_TaichiTroas(0);
        }
    } else {
        engine::Log::Warning(kRevenueNoRecord);
    }

    // From here on each payment is reported singly, whatever the threshold did, and each service
    // is skipped if it has not started.
    if (MyManager::Plugin::Firebase::FirebaseManager::IsInitialized()) {
        try {
            platform::analytics::CloudAnalytics::Instance().LogEvent(
                "paid_ad_impression", {{"currency", "usd"},
                                       {"value", static_cast<double>(v)},
                                       {"ad_platform", "admob"},
                                       {"ad_format", placement},
                                       {"precision", AdValue::PrecisionName(value->Precision)},
                                       {"ad_unit_name", adUnit}});
        } catch (const std::exception& e) {
            engine::Log::Exception(e, kBareEventFailed);
        }
    }

    auto& attribution = platform::attribution::AttributionSdk::Instance();
    if (attribution.IsStarted()) {
        platform::attribution::AdRevenue revenue;
        revenue.source = "admob_sdk";
        revenue.revenue = v;
        revenue.currency = "usd";
        revenue.adRevenueUnit = adUnit;
        revenue.adRevenuePlacement = placement;
        attribution.TrackAdRevenue(revenue);
    }
    engine::Log::Debug("AdsManager paid " + placement + ": " + Text(v));
    engine::Log::Debug("AdsManager paid value: " + Text(v) + " USD");
}

}  // namespace Orvane::MonetSystem
