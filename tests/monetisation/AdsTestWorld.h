/*
 * Gives advertising tests a world in which the ads manager runs against fake SDKs and whatever it
 * reports can be read back. SetUp installs the fakes and builds the records the manager's
 * surroundings need, and TearDown puts the process-wide settings back. A test normally adjusts the
 * remote row or player level first, then calls StartAds, then shows and closes ads. Results are
 * read from the recorded cloud events, the toasts and the continuation counter.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingDataManager.h"
#include "framework/speed/GameSpeedManager.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/records/GameplayData.h"
#include "monetisation/ads/AdsManager.h"
#include "platform/ads/AdsSdk.h"
#include "platform/ads/ConsentSdk.h"
#include "platform/ads/FakeAdsSdk.h"
#include "platform/ads/FakeConsentSdk.h"
#include "platform/display/ScreenMetrics.h"
#include "platform/net/NetworkReachability.h"
#include "platform/toast/PlatformToast.h"
#include "services/AnalyticsTestWorld.h"

// The analytics world plus the settings, remote and player records, the game-speed manager and
// fake advertising and consent SDKs; the device is online.
class AdsTest : public AnalyticsTest {
  protected:
    using AdsManager = Orvane::MonetSystem::AdsManager;
    using Format = platform::ads::AdFormat;
    using Outcome = platform::ads::FakeLoadOutcome;
    using SettingData = MyManager::GameSetting::GameSettingData;

    void SetUp() override {
        AnalyticsTest::SetUp();
        // Reachability is only asked here, never used: every SDK of these tests is a fake.
        wasOffline = engine::Application::offline();
        engine::Application::SetOffline(false);
        platform::NetworkReachability::SetOverride(true);
        auto adsFake = std::make_unique<platform::ads::FakeAdsSdk>();
        // Taken before the move, which leaves adsFake empty; the raw pointer is how tests steer
        // the fake afterwards.
        sdk = adsFake.get();
        platform::ads::AdsSdk::Install(std::move(adsFake));
        auto consentFake = std::make_unique<platform::ads::FakeConsentSdk>();
        consent = consentFake.get();
        platform::ads::ConsentSdk::Install(std::move(consentFake));
        platform::toast::PlatformToast::SetPresenter(
            [this](const std::string& text) { toasts.push_back(text); });
        // These lists are static and outlive a test, so positions left by an earlier one are
        // dropped here.
        AdsManager::forceAdsPosition.clear();
        AdsManager::rewardAdsPosition.clear();

        auto* settings = world->CreateGameObject("GameSettingDataManager")
                             ->AddComponent<MyManager::GameSetting::GameSettingDataManager>();
        auto* remote = world->CreateGameObject("GameRemoteDataManager")
                           ->AddComponent<MyManager::GameRemote::GameRemoteDataManager>();
        // Both results are kept in named locals, so they live until SetUp returns instead of
        // ending with their statement.
        auto s = settings->TStart();
        auto r = remote->TStart();
        world->CreateGameObject("GameCoreDataManager")
            ->AddComponent<GameCoreDataManager>()
            ->OverrideExitingData(std::make_unique<GameCoreData>());
        // Has to come before SetHighestLevel, which dereferences the gameplay record.
        GameCoreData::Instance()->SetGameplayData(std::make_shared<Gameplays::Zorvik::GameplayData>());
        speed = world->CreateGameObject("GameSpeedManager")
                    ->AddComponent<MyManager::GameSpeed::GameSpeedManager>();
        SetHighestLevel(10);
        Frames(1);
        // Events sent while the world was being built are dropped, so a test starts with an empty
        // list.
        cloud->events.clear();
    }
    // The base world is torn down first, while the fakes are still installed; only then are they
    // removed. After that sdk and consent must not be used.
    void TearDown() override {
        AnalyticsTest::TearDown();
        platform::ads::AdsSdk::Install(nullptr);
        platform::ads::ConsentSdk::Install(nullptr);
        platform::NetworkReachability::SetOverride(std::nullopt);
        engine::Application::SetOffline(wasOffline);
        // SetUp sets no screen override; this clears one a test may have made.
        platform::display::ScreenMetrics::SetOverride(std::nullopt);
        // The presenter captures this fixture, so it must be gone before the fixture is destroyed.
        platform::toast::PlatformToast::SetPresenter(nullptr);
    }

    // Returns the live shared row, not a copy, so a change made through it is seen by every
    // reader. Usable only after SetUp has created the remote manager.
    static MyManager::GameRemote::GameRemoteAdConfig& Row() {
        return *MyManager::GameRemote::GameRemoteAdConfig::Instance();
    }
    static void SetHighestLevel(int index) {
        GameCoreData::Instance()->GameplayData()->HighestLevelIndex(index);
    }

    // Brings the SDK up and waits out the start delay, so the interval gate is open.
    AdsManager* StartAds(bool waitForGate = true) {
        ads = AdsManager::Instance();
        ads->Init();
        Frames(3);
        // Pass false to test what happens while the start delay is still running.
        if (waitForGate) Seconds(1.1);
        // Events from start-up are discarded, so a test about initialisation itself cannot find
        // them after this call.
        cloud->events.clear();
        return ads;
    }
    // Shows the loaded interstitial through a request and counts its continuation.
    void ShowInterstitial(const std::string& position = "Win Game Panel") {
        // The counter rises only when the manager runs the continuation, so a test can tell
        // whether it ran before or after the ad closed.
        ads->ShowInterstitialAd([this] { ++continuations; }, position);
        Frames(1);
    }
    void CloseInterstitial() {
        // Needs an interstitial to exist already; the pointer is not checked.
        sdk->lastInterstitial->Close();
        Frames(1);
    }

    // The "ad_status" events as [action, position, result, internet] (missing ones are empty).
    std::vector<std::vector<std::string>> AdStatusEvents() const {
        std::vector<std::vector<std::string>> out;
        for (const auto& [name, params] : CloudEvents()) {
            if (name != "ad_status") continue;
            // Starts as four empty strings, filled by key position: an event with only action_name
            // "a" and status_result "b" gives ["a", "", "b", ""]. Other parameters are ignored.
            std::vector<std::string> row(4);
            const char* keys[] = {"action_name", "status_Ad_position", "status_result", "status_internet"};
            for (const auto& [key, value] : params)
                for (int k = 0; k < 4; ++k)
                    if (key == keys[k]) row[static_cast<size_t>(k)] = value;
            out.push_back(row);
        }
        return out;
    }
    // Names of the events sent with no parameters, in order.
    std::vector<std::string> BareEvents() const {
        std::vector<std::string> out;
        // Reads whatever was recorded since the last clear, so names from before StartAds are
        // absent.
        for (const auto& e : cloud->events)
            if (e.parameters.empty()) out.push_back(e.name);
        return out;
    }
    std::vector<std::string> AllEventNames() const { return CloudEventNames(); }

    platform::ads::FakeAdsSdk* sdk = nullptr;
    platform::ads::FakeConsentSdk* consent = nullptr;
    MyManager::GameSpeed::GameSpeedManager* speed = nullptr;
    // Null until StartAds has been called.
    AdsManager* ads = nullptr;
    std::vector<std::string> toasts;
    // Adds up over all shows in one test: two continued ads give 2.
    int continuations = 0;
    // Holds the offline flag found at SetUp, for TearDown to restore.
    bool wasOffline = true;
};
