/*
 * Provides the common fixture for analytics tests, with fake cloud, crash, social and attribution
 * services placed under real managers in a test world. The fakes are installed before the managers
 * are created, and the managers are then started by hand in a fixed order. Ownership of each fake
 * passes to its service while the fixture keeps a raw pointer, through which tests and the list
 * helpers read what was received.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingDataManager.h"
#include "framework/threading/ThreadingManager.h"
#include "platform/analytics/CloudAnalytics.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/analytics/FakeCloudAnalytics.h"
#include "platform/analytics/FakeCrashReporter.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/attribution/FakeAttributionSdk.h"
#include "platform/collector/EventSink.h"
#include "platform/sdk/InstallIdentity.h"
#include "platform/social/FakeSocialSdk.h"
#include "platform/social/SocialSdk.h"
#include "services/adjust/AdjustEvents.h"
#include "services/adjust/AdjustManager.h"
#include "services/analytics/TrackerController.h"
#include "services/facebook/FacebookManager.h"
#include "services/firebase/FirebaseManager.h"
#include "support/TestWorld.h"

// A world with the main-thread queue, the tracker, the social and attribution managers and fake
// back-ends; the cloud start-up counts as succeeded unless a test says otherwise.
class AnalyticsTest : public WorldTest {
  protected:
    using Firebase = MyManager::Plugin::Firebase::FirebaseManager;

    void SetUp() override {
        WorldTest::SetUp();
        // Set the same way again in TearDown, so an identity adopted during one test does not
        // carry into the next.
        platform::sdk::InstallIdentity::Set("");
        auto cloudFake = std::make_unique<platform::analytics::FakeCloudAnalytics>();
        // The raw pointer has to be taken before the move, which leaves cloudFake empty. The other
        // three fakes follow the same pattern.
        cloud = cloudFake.get();
        platform::analytics::CloudAnalytics::Install(std::move(cloudFake));
        auto crashFake = std::make_unique<platform::analytics::FakeCrashReporter>();
        crash = crashFake.get();
        platform::analytics::CrashReporter::Install(std::move(crashFake));
        auto socialFake = std::make_unique<platform::social::FakeSocialSdk>();
        social = socialFake.get();
        platform::social::SocialSdk::Install(std::move(socialFake));
        auto attributionFake = std::make_unique<platform::attribution::FakeAttributionSdk>();
        attribution = attributionFake.get();
        platform::attribution::AttributionSdk::Install(std::move(attributionFake));
        MyManager::Plugin::MAdjust::AdjustEvents::Reload();

        // Both flags are static, so they outlive a test; they are set before any manager exists
        // and TearDown flips them back.
        Firebase::SetIsInitializing(false);
        Firebase::SetIsInitialized(true);
        world->CreateGameObject("ThreadingManager")->AddComponent<MyManager::Threading::ThreadingManager>();
        settings = world->CreateGameObject("GameSettingDataManager")
                       ->AddComponent<MyManager::GameSetting::GameSettingDataManager>();
        // The start is a task nobody awaits here. The frame at the end of SetUp gives it time to
        // finish, and the assertion after that frame confirms it did.
        settings->TStart().Detach();
        tracker = world->CreateGameObject("TrackerController")->AddComponent<Analytics::TrackerController>();
        // LateStart is called directly here and on the two managers below, so the start order is
        // the order of these lines.
        tracker->LateStart();
        facebook = world->CreateGameObject("FacebookManager")
                       ->AddComponent<MyManager::Plugin::Face::FacebookManager>();
        facebook->LateStart();
        adjust = world->CreateGameObject("AdjustManager")
                     ->AddComponent<MyManager::Plugin::MAdjust::AdjustManager>();
        adjust->LateStart();
        Frames(1);
        // If the settings are not ready this fatal failure skips the test body, so no test runs
        // against half-started managers.
        ASSERT_TRUE(settings->IsInitialized());
    }
    // One last frame runs while the managers and fakes are still in place, and the services are
    // removed only after the base class has torn down its part.
    void TearDown() override {
        Frames(1);
        WorldTest::TearDown();
        Firebase::SetIsInitialized(false);
        Firebase::SetIsInitializing(true);
        platform::analytics::CloudAnalytics::Install(nullptr);
        platform::analytics::CrashReporter::Install(nullptr);
        platform::social::SocialSdk::Install(nullptr);
        platform::attribution::AttributionSdk::Install(nullptr);
        // The sink is shared beyond a single fixture, so it is reset after the services are gone.
        platform::collector::EventSink::ResetShared();
        platform::sdk::InstallIdentity::Set("");
        MyManager::Plugin::MAdjust::AdjustEvents::Reload();
    }

    // The events the cloud service received, as (name, [(parameter, text)]).
    using TextEvent = std::pair<std::string, std::vector<std::pair<std::string, std::string>>>;
    // Copies the events in the order received. A parameter that is not a string becomes "<not
    // text>", so a test comparing texts fails with a readable difference instead of throwing.
    std::vector<TextEvent> CloudEvents() const {
        std::vector<TextEvent> out;
        for (const auto& e : cloud->events) {
            TextEvent t{e.name, {}};
            for (const auto& p : e.parameters) {
                const std::string* text = std::get_if<std::string>(&p.value);
                t.second.emplace_back(p.name, text ? *text : std::string("<not text>"));
            }
            out.push_back(std::move(t));
        }
        return out;
    }
    // Keeps order and repeats, so an event sent twice gives its name twice.
    std::vector<std::string> CloudEventNames() const {
        std::vector<std::string> out;
        for (const auto& e : cloud->events)
            out.push_back(e.name);
        return out;
    }
    // Attribution events are identified by their token, not by a readable name.
    std::vector<std::string> AttributionTokens() const {
        std::vector<std::string> out;
        for (const auto& e : attribution->events)
            out.push_back(e.token);
        return out;
    }
    std::vector<std::string> SocialEventNames() const {
        std::vector<std::string> out;
        for (const auto& e : social->appEvents)
            out.push_back(e.first);
        return out;
    }

    // These four do not own the fakes. Once a test installs another service in place of a fake,
    // the matching pointer must no longer be used.
    platform::analytics::FakeCloudAnalytics* cloud = nullptr;
    platform::analytics::FakeCrashReporter* crash = nullptr;
    platform::social::FakeSocialSdk* social = nullptr;
    platform::attribution::FakeAttributionSdk* attribution = nullptr;
    // The managers are components of game objects in the world, so these pointers are valid only
    // as long as those objects are.
    MyManager::GameSetting::GameSettingDataManager* settings = nullptr;
    Analytics::TrackerController* tracker = nullptr;
    MyManager::Plugin::Face::FacebookManager* facebook = nullptr;
    MyManager::Plugin::MAdjust::AdjustManager* adjust = nullptr;
};
