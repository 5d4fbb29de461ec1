#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdsSdk.h"

namespace platform::ads {

class FakeAdsSdk;

// One scripted answer to a load request.
struct FakeLoadOutcome {
    bool fill = true;
    std::string error = "No fill.";
    // Real seconds between the request and the answer.
    double delaySeconds = 0;

    static FakeLoadOutcome Fill(double delaySeconds = 0) { return {true, {}, delaySeconds}; }
    static FakeLoadOutcome Fail(std::string error = "No fill.", double delaySeconds = 0) {
        return {false, std::move(error), delaySeconds};
    }
};

// The parts of a scripted full-screen ad that tests drive: each call fires the SDK's callback
// the way the real SDK would (on a worker thread when the SDK is told to).
class FakeFullScreenParts {
  public:
    FakeFullScreenParts(FakeAdsSdk& sdk, FullScreenAd& ad, std::string adUnitId)
        : adUnitId(std::move(adUnitId)), sdk_(sdk), ad_(ad) {}

    void Open();
    void Close();
    void FailToShow(const std::string& message = "The ad failed to show.");
    void RecordImpression();
    void Click();
    void Pay(int64_t valueMicros, AdValue::PrecisionType precision = AdValue::PrecisionType::Estimated);
    // A paid event in which the SDK could not price the impression.
    void PayWithoutValue();

    bool canShow = true;
    bool shown = false;
    int showCalls = 0;
    // Show fails at once with this message instead of opening.
    std::string failOnShow;
    // Show opens the ad at once (else the test calls Open).
    bool openOnShow = true;
    std::string adUnitId;

  protected:
    FakeAdsSdk& sdk_;
    FullScreenAd& ad_;
};

class FakeInterstitialAd : public InterstitialAd, public FakeFullScreenParts {
  public:
    FakeInterstitialAd(FakeAdsSdk& sdk, std::string adUnitId)
        : FakeFullScreenParts(sdk, *this, std::move(adUnitId)) {}
    bool CanShowAd() const override { return canShow && !shown; }
    void Show() override;
};

class FakeRewardedAd : public RewardedAd, public FakeFullScreenParts {
  public:
    FakeRewardedAd(FakeAdsSdk& sdk, std::string adUnitId)
        : FakeFullScreenParts(sdk, *this, std::move(adUnitId)) {}
    bool CanShowAd() const override { return canShow && !shown; }
    void Show(RewardCallback userRewardEarned) override;
    void EarnReward(Reward reward = {"Reward", 1});

  private:
    RewardCallback rewardCallback_;
};

class FakeBannerView : public BannerView {
  public:
    FakeBannerView(FakeAdsSdk& sdk, std::string adUnitId, AdSize size, AdPosition position)
        : adUnitId(std::move(adUnitId)), size(size), position(position), sdk_(sdk) {}

    void LoadAd(const AdRequest& request) override;
    void Show() override {
        ++showCalls;
        visible = true;
    }
    void Hide() override {
        ++hideCalls;
        visible = false;
    }
    bool IsVisible() const override { return visible; }
    float GetHeightInPixels() const override { return heightPixels; }
    float GetWidthInPixels() const override { return widthPixels; }

    void Open();
    void Close();
    void Pay(int64_t valueMicros, AdValue::PrecisionType precision = AdValue::PrecisionType::Estimated);

    std::string adUnitId;
    AdSize size;
    AdPosition position;
    std::vector<AdRequest> requests;
    // A new view is shown until it is hidden, as the SDK makes it.
    bool visible = true;
    int showCalls = 0;
    int hideCalls = 0;
    float heightPixels = 50;
    float widthPixels = 320;

  private:
    FakeAdsSdk& sdk_;
};

// An advertising SDK whose every answer tests script: initialisation at once or on demand, each
// load filled or failed after a delay, and the events of shown ads fired by the test.
class FakeAdsSdk : public AdsSdk {
  public:
    struct LoadRecord {
        AdFormat format;
        std::string adUnitId;
        AdRequest request;
        // Real seconds since start-up when the load was asked for.
        double realtime = 0;
    };

    void Initialize(const std::string& appId, InitializationCallback onComplete) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded) override;
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                      RewardedLoadCallback onLoaded) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, const AdSize& size,
                                             AdPosition position) override;
    void Update() override;

    // Answers for the next loads of a format, in order; unscripted loads get `unscripted`.
    void Script(AdFormat format, std::vector<FakeLoadOutcome> outcomes);
    // Runs the initialisation callback held back while completeInitializationAtOnce was false.
    void CompleteInitialization();

    std::vector<LoadRecord> Loads(AdFormat format) const;
    std::vector<double> LoadTimes(AdFormat format) const;

    bool completeInitializationAtOnce = true;
    FakeLoadOutcome unscripted = FakeLoadOutcome::Fill();
    // Every callback comes from a worker thread, as it may on a phone.
    bool callbacksOnWorkerThread = false;

    int initializeCalls = 0;
    std::string appId;
    std::vector<LoadRecord> loads;
    std::shared_ptr<FakeInterstitialAd> lastInterstitial;
    std::shared_ptr<FakeRewardedAd> lastRewarded;
    std::shared_ptr<FakeBannerView> lastBanner;
    int bannersCreated = 0;
    std::thread::id lastCallbackThread;

    // Fires an SDK callback on the configured thread.
    void Call(const std::function<void()>& callback);

  private:
    friend class FakeBannerView;
    FakeLoadOutcome NextOutcome(AdFormat format);
    void Answer(double delaySeconds, std::function<void()> answer);
    void Record(AdFormat format, const std::string& adUnitId, const AdRequest& request);

    struct Pending {
        double due;
        std::function<void()> answer;
    };
    std::deque<FakeLoadOutcome> scripts_[3];
    std::vector<Pending> pending_;
    InitializationCallback heldInitialization_;
};

}  // namespace platform::ads
