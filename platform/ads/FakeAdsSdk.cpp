/*
 * Plays the ad SDK for tests: a load is logged with its time, takes the next scripted outcome, and
 * is answered either inside the load call or later from Update. A filled interstitial or rewarded
 * load builds a fake ad and keeps it as the last one, so a test can reach it and fire its events.
 * Events and load results go through FakeAdsSdk::Call, which applies callbacksOnWorkerThread.
 * Delays run on real time, and delayed answers arrive only while Update is being called.
 */
#include "platform/ads/FakeAdsSdk.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "platform/sdk/FakeCallbacks.h"

namespace platform::ads {

// --- full-screen ads

void FakeFullScreenParts::Open() {
    sdk_.Call(ad_.OnAdFullScreenContentOpened);
}

void FakeFullScreenParts::Close() {
    sdk_.Call(ad_.OnAdFullScreenContentClosed);
}

void FakeFullScreenParts::FailToShow(const std::string& message) {
    if (!ad_.OnAdFullScreenContentFailed) return;
    auto failed = ad_.OnAdFullScreenContentFailed;
    sdk_.Call([failed, message] { failed(AdError{1, message}); });
}

void FakeFullScreenParts::RecordImpression() {
    sdk_.Call(ad_.OnAdImpressionRecorded);
}

void FakeFullScreenParts::Click() {
    sdk_.Call(ad_.OnAdClicked);
}

void FakeFullScreenParts::Pay(int64_t valueMicros, AdValue::PrecisionType precision) {
    if (!ad_.OnAdPaid) return;
    auto paid = ad_.OnAdPaid;
    AdValue value{valueMicros, precision, "USD"};
    sdk_.Call([paid, value] { paid(value); });
}

void FakeFullScreenParts::PayWithoutValue() {
    if (!ad_.OnAdPaid) return;
    auto paid = ad_.OnAdPaid;
    sdk_.Call([paid] { paid(std::nullopt); });
}

void FakeInterstitialAd::Show() {
    ++showCalls;
    // Marked before the outcome is known, so an ad that fails to show is used up too: CanShowAd
    // answers false afterwards.
    shown = true;
    if (!failOnShow.empty()) {
        FailToShow(failOnShow);
        return;
    }
    if (openOnShow) Open();
}

void FakeRewardedAd::Show(RewardCallback userRewardEarned) {
    ++showCalls;
    shown = true;
    // Stored even when the show fails below. EarnReward does nothing until a callback is here and
    // does not clear it, so each further call pays again.
    rewardCallback_ = std::move(userRewardEarned);
    if (!failOnShow.empty()) {
        FailToShow(failOnShow);
        return;
    }
    if (openOnShow) Open();
}

void FakeRewardedAd::EarnReward(Reward reward) {
    if (!rewardCallback_) return;
    auto earned = rewardCallback_;
    sdk_.Call([earned, reward] { earned(reward); });
}

// --- banner

void FakeBannerView::LoadAd(const AdRequest& request) {
    requests.push_back(request);
    sdk_.Record(AdFormat::Banner, adUnitId, request);
    const FakeLoadOutcome outcome = sdk_.NextOutcome(AdFormat::Banner);
    // The handlers are copied when the load is asked for, so one assigned after LoadAd is not
    // heard for this load. The lambda holds the SDK and these copies but not the view, so a
    // delayed answer can still run once the view is gone.
    Callback loaded = OnBannerAdLoaded;
    ErrorCallback failed = OnBannerAdLoadFailed;
    FakeAdsSdk* sdk = &sdk_;
    sdk_.Answer(outcome.delaySeconds, [sdk, outcome, loaded, failed] {
        if (outcome.fill) {
            sdk->Call(loaded);
        } else if (failed) {
            const std::string error = outcome.error;
            sdk->Call([failed, error] { failed(AdError{3, error}); });
        }
    });
}

void FakeBannerView::Open() {
    sdk_.Call(OnAdFullScreenContentOpened);
}

void FakeBannerView::Close() {
    sdk_.Call(OnAdFullScreenContentClosed);
}

void FakeBannerView::Pay(int64_t valueMicros, AdValue::PrecisionType precision) {
    if (!OnAdPaid) return;
    auto paid = OnAdPaid;
    AdValue value{valueMicros, precision, "USD"};
    sdk_.Call([paid, value] { paid(value); });
}

// --- the SDK

void FakeAdsSdk::Call(const std::function<void()>& callback) {
    sdk::FakeCallbacks calls{callbacksOnWorkerThread, lastCallbackThread};
    calls.Call(callback);
    lastCallbackThread = calls.lastThread;
}

void FakeAdsSdk::Initialize(const std::string& id, InitializationCallback onComplete) {
    ++initializeCalls;
    appId = id;
    if (!completeInitializationAtOnce) {
        heldInitialization_ = std::move(onComplete);
        return;
    }
    Call(onComplete);
}

void FakeAdsSdk::CompleteInitialization() {
    // Emptied before the call, so a second CompleteInitialization does not run this callback
    // again, and a callback that starts another held initialisation keeps its new one.
    InitializationCallback held = std::exchange(heldInitialization_, nullptr);
    Call(held);
}

void FakeAdsSdk::Script(AdFormat format, std::vector<FakeLoadOutcome> outcomes) {
    // The format's integer value picks one of three queues, so it must be 0 to 2. New outcomes
    // join behind those still waiting.
    auto& script = scripts_[static_cast<int>(format)];
    for (auto& o : outcomes)
        script.push_back(std::move(o));
}

// Takes one outcome per load at request time, so a script of Fail then Fill fails the first load
// and fills the second, even if the first answer is delayed longer.
FakeLoadOutcome FakeAdsSdk::NextOutcome(AdFormat format) {
    auto& script = scripts_[static_cast<int>(format)];
    if (script.empty()) return unscripted;
    FakeLoadOutcome next = std::move(script.front());
    script.pop_front();
    return next;
}

void FakeAdsSdk::Record(AdFormat format, const std::string& adUnitId, const AdRequest& request) {
    loads.push_back({format, adUnitId, request, engine::Time::realtimeSinceStartup()});
}

// A delay of zero or less runs the answer before the load call returns, so handlers must be in
// place by then.
void FakeAdsSdk::Answer(double delaySeconds, std::function<void()> answer) {
    if (delaySeconds <= 0) {
        answer();
        return;
    }
    pending_.push_back({engine::Time::realtimeSinceStartup() + delaySeconds, std::move(answer)});
}

// Due answers leave pending_ before the first one runs, because an answer may start a new load
// that appends to it. At now = 10 with answers due at 9, 12 and 10, the one at 12 stays and the
// other two run in the order they were requested, not by due time.
void FakeAdsSdk::Update() {
    const double now = engine::Time::realtimeSinceStartup();
    std::vector<Pending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.due > now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (Pending& p : due)
        p.answer();
}

void FakeAdsSdk::LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialLoadCallback onLoaded) {
    Record(AdFormat::Interstitial, adUnitId, request);
    const FakeLoadOutcome outcome = NextOutcome(AdFormat::Interstitial);
    Answer(outcome.delaySeconds, [this, adUnitId, outcome, onLoaded] {
        if (!outcome.fill) {
            const std::string error = outcome.error;
            Call([onLoaded, error] { onLoaded(nullptr, AdError{3, error}); });
            return;
        }
        auto ad = std::make_shared<FakeInterstitialAd>(*this, adUnitId);
        // Set before the callback, so code run by it already finds the ad here.
        lastInterstitial = ad;
        Call([onLoaded, ad] { onLoaded(ad, std::nullopt); });
    });
}

void FakeAdsSdk::LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                              RewardedLoadCallback onLoaded) {
    Record(AdFormat::Rewarded, adUnitId, request);
    const FakeLoadOutcome outcome = NextOutcome(AdFormat::Rewarded);
    Answer(outcome.delaySeconds, [this, adUnitId, outcome, onLoaded] {
        if (!outcome.fill) {
            const std::string error = outcome.error;
            Call([onLoaded, error] { onLoaded(nullptr, AdError{3, error}); });
            return;
        }
        auto ad = std::make_shared<FakeRewardedAd>(*this, adUnitId);
        lastRewarded = ad;
        Call([onLoaded, ad] { onLoaded(ad, std::nullopt); });
    });
}

std::shared_ptr<BannerView> FakeAdsSdk::CreateBanner(const std::string& adUnitId, const AdSize& size,
                                                     AdPosition position) {
    ++bannersCreated;
    // This reference keeps the newest view alive after the game lets go, until another banner
    // replaces it.
    lastBanner = std::make_shared<FakeBannerView>(*this, adUnitId, size, position);
    return lastBanner;
}

std::vector<FakeAdsSdk::LoadRecord> FakeAdsSdk::Loads(AdFormat format) const {
    std::vector<LoadRecord> out;
    for (const auto& l : loads)
        if (l.format == format) out.push_back(l);
    return out;
}

// Built on Loads, so both lists have the same order and entry i in each belongs to the same load.
std::vector<double> FakeAdsSdk::LoadTimes(AdFormat format) const {
    std::vector<double> out;
    for (const auto& l : Loads(format))
        out.push_back(l.realtime);
    return out;
}

}  // namespace platform::ads
