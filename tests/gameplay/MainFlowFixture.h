/*
 * Builds the application, service, core, gameplay and screen objects on one world, so that tests
 * can follow the flow from start-up through a game to its end screens. The screens are small fakes
 * under a real UiManager, and the analytics, social and attribution back-ends are replaced before
 * anything is built on them. StartUp runs the start sequence, TapTile plays through the window's
 * input, and Events reads back what the fake cloud service received. The flow finds its screens
 * through UiManager, so a test can hold a fake's pointer and check what it was told. TearDown
 * clears the global state again.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameplayFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene2d/Camera.h"
#include "framework/AppObjectBuilder.h"
#include "framework/app/GameManager.h"
#include "framework/speed/GameSpeedManager.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/GameCoreManager.h"
#include "gamecore/chests/ChestManager.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/inventory/InventoryManager.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "gamecore/themes/ThemeManager.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"
#include "gameplay/GameplayObjectsBuilder.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/controller/GameplayLevelController.h"
#include "gameplay/controller/IUiPlayPanel.h"
#include "gameplay/main/MainManager.h"
#include "gameplay/main/ScreenInterfaces.h"
#include "gameplay/tiles/TileScr.h"
#include "platform/analytics/CloudAnalytics.h"
#include "platform/analytics/FakeCloudAnalytics.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/attribution/FakeAttributionSdk.h"
#include "platform/collector/EventSink.h"
#include "platform/sdk/InstallIdentity.h"
#include "platform/social/FakeSocialSdk.h"
#include "platform/social/SocialSdk.h"
#include "services/ServicesObjectBuilder.h"
#include "services/adjust/AdjustEvents.h"
#include "services/firebase/FirebaseManager.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAbstract.h"

namespace mainflow_test {

using GameFlows::Main::MainManager;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;
using MyManager::GameUI::UiPanelType;
using Type = MyManager::Gameplay::GameplayType;

// Screens as the flow knows them: each one notes what it was told.
struct FakeHome : UiPanelAbstract, GameFlows::Main::IUiMainPanel {
    // Optional hook run at each UiUpdate of the home screen; an empty function is skipped.
    std::function<void()> onOpen;
    void UiUpdate() override {
        if (onOpen) onOpen();
    }
};
struct FakePlay : UiPanelAbstract, Gameplays::Zorvik::IUiPlayPanel {
    bool timeActive = false;
    float maxTime = -1;
    void ActiveTime(bool active) override { timeActive = active; }
    void SetMaxTime(float t) override { maxTime = t; }
    void SetTime(float) override {}
    // Declines each pet offer, so no pet takes part in these games.
    bool ActivePet() override { return false; }
};
struct FakeWin : UiPanelAbstract, GameFlows::Main::IUiWinGamePanel {
    // Counts the calls, so a test can tell a screen set up twice from one set up once.
    int setups = 0;
    void Setup() override { ++setups; }
};
struct FakeLose : UiPanelAbstract, GameFlows::Main::IUiLoseGamePanel {
    int setups = 0;
    void Setup() override { ++setups; }
};
struct FakePause : UiPanelAbstract, GameFlows::Main::IUiPausePanel {};
struct FakeRate : UiPanelAbstract, GameFlows::Main::IUiPopupRatePanel {
    // Set in the constructor, so the panel already has its popup type when UiManager comes to see
    // it.
    FakeRate() { uiPanelType = UiPanelType::Popup; }
    // The action is kept, not run: the flow waits until the test calls leave, as if the player had
    // closed the popup.
    std::function<void()> leave;
    void Setup(std::function<void()> action) override { leave = std::move(action); }
};
struct FakeNotice : UiPanelAbstract, GameFlows::Main::IUiPopupNotificationPanel {
    FakeNotice() { uiPanelType = UiPanelType::Popup; }
    // Hold the latest notice only; a second Setup overwrites the first.
    std::string title, message;
    void Setup(const std::string& t, const std::string& m) override {
        title = t;
        message = m;
    }
};

// The objects of the loading and main scenes (screens replaced by the fakes above) on one world,
// with fake analytics back-ends, a level folder of the test's own and frames of 1/64 s.
class MainFlowTest : public WorldTest {
  protected:
    static constexpr double kDt = 1.0 / 64.0;

    void SetUp() override {
        WorldTest::SetUp();
        // The back-ends and the asset folder come first, because the objects built below may reach
        // for them as soon as they exist.
        InstallFakes();
        UseOwnLevelFolder();
        engine::Camera::SetOutputSize(540, 960);

        MyManager::AppObjectBuilder::Build(*world);
        MyManager::ServicesObjectBuilder::Build(*world);
        world->CreateGameObject("GameSpeedManager")->AddComponent<MyManager::GameSpeed::GameSpeedManager>();
        gm = world->CreateGameObject("GameManager")->AddComponent<GameManager>();
        // Both content steps are answered with an operation that has already finished, so start-up
        // does not wait on real catalogues or texts.
        gm->catalogueInitialization = [] { return Done(); };
        gm->localisationInitialization = [] { return Done(); };

        // The managers must exist before the gameplay objects and MainManager that work with them.
        BuildCore();
        Gameplays::Zorvik::GameplayObjectsBuilder::Options options;
        // Through the panel manager, as the main scene does: a test may swap in the real screens.
        options.playPanel = [this]() -> Gameplays::Zorvik::IUiPlayPanel* {
            // ui is still null while the gameplay objects are being built, since BuildScreens runs
            // later; the lambda looks it up on each call and gives null until then.
            return ui ? ui->GetPanelAs<Gameplays::Zorvik::IUiPlayPanel>() : nullptr;
        };
        // Answers false until MainManager has been created further down.
        options.isPlaying = [this] { return main && main->IsPlaying(); };
        objects = Gameplays::Zorvik::GameplayObjectsBuilder::Build(*world, options);
        controller = objects.controller;
        level = objects.levelController;
        BuildScreens();
        // Created last, when the screens, the managers and the camera it is given are all there.
        main = world->CreateGameObject("MainManager")->AddComponent<MainManager>();
        main->mainCamera = objects.camera;
    }
    void TearDown() override {
        // The world goes before the fakes are removed, so that its components can still reach the
        // back-ends while they are destroyed.
        world.reset();
        engine::Resources::SetAssetsDir(originalAssets);
        engine::Time::SetTimeScale(1);
        // These flags are static and outlive the world; this puts them back to "start-up still
        // running", the opposite of what InstallFakes set.
        Firebase::SetIsInitialized(false);
        Firebase::SetIsInitializing(true);
        // Installing null drops the fake, after which cloud must not be used.
        platform::analytics::CloudAnalytics::Install(nullptr);
        platform::social::SocialSdk::Install(nullptr);
        platform::attribution::AttributionSdk::Install(nullptr);
        // The event sink is shared between tests, so it is reset to keep one test's events out of
        // the next.
        platform::collector::EventSink::ResetShared();
        WorldTest::TearDown();
    }

    // Runs the application and main-scene start-up to the home screen.
    void StartUp() {
        // 2 s are 128 frames of 1/64 s. A failed ASSERT below leaves only this function, so the
        // calling test would carry on.
        Seconds(2);
        ASSERT_TRUE(gm->IsInitialized());
        ASSERT_TRUE(main->IsInitialized());
    }

    void Frames(int n) { WorldTest::Frames(n, kDt); }
    void Seconds(double s) { WorldTest::Seconds(s, kDt); }

    void WriteLevel(int number, const std::string& text) {
        // number is the one in the file name, which starts at 1.
        std::ofstream(assetsDir + "/Zorvik/levels 1New/Level " + std::to_string(number) + ".json") << text;
    }
    // One row of free tiles with these types in creation order (set after dealing).
    static std::string RowLevel(size_t count) {
        // RowLevel(6) gives a single layer with the row "111111"; nothing lies on top of anything,
        // so no tile is covered.
        return gameplay_test::LevelText({{std::string(count, '1')}}, 24);
    }
    void ArrangeTypes(const std::vector<int>& types) {
        // The types must match the dealt tiles one for one, or the loop would index past the list.
        ASSERT_EQ(types.size(), level->tileScrs.size());
        // The joker list is emptied and not filled again, so this is meant for ordinary types, not
        // for -1.
        level->tileScrs_Jokers.clear();
        for (size_t i = 0; i < types.size(); ++i) {
            level->tileScrs[i]->isJokerTransformed = false;
            level->tileScrs[i]->SetupType(types[i]);
        }
    }
    // A tap where a player would make it: through the window's pointer events and the main flow.
    void TapTile(size_t i) {
        const auto* tile = level->tileScrs.at(i);
        // Passes through the input system, unlike a direct call to the controller, so it also
        // tests that the main flow lets the tap through.
        engine::InputSimulator::TapScreen(*world,
                                          objects.camera->WorldToScreenPoint(tile->trans->position()));
    }
    // Needs ui, which is set at the end of BuildScreens.
    UiPanelAbstract* Top() const { return ui->GetCurrentActivityPanel(); }

    // Events the cloud service received with this name, as parameter lists of texts.
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    std::vector<Parameters> Events(const std::string& name) const {
        std::vector<Parameters> out;
        for (const auto& e : cloud->events) {
            // Names must match exactly; the events come out in the order in which they were
            // received.
            if (e.name != name) continue;
            Parameters p;
            for (const auto& parameter : e.parameters) {
                // get_if gives null when the value holds another type. A number therefore shows up
                // as "<not text>" and fails a comparison visibly instead of throwing.
                const std::string* text = std::get_if<std::string>(&parameter.value);
                p.emplace_back(parameter.name, text ? *text : std::string("<not text>"));
            }
            out.push_back(std::move(p));
        }
        return out;
    }
    // Returns the first match. A missing key gives "<absent>", so it cannot be mistaken for a
    // parameter that was sent with empty text.
    static std::string Param(const Parameters& p, const std::string& key) {
        for (const auto& [k, v] : p)
            if (k == key) return v;
        return "<absent>";
    }

    using Firebase = MyManager::Plugin::Firebase::FirebaseManager;
    // Each call makes a new operation that is finished before it is returned, so whoever waits on
    // it goes on at once.
    static std::shared_ptr<engine::ContentOperation> Done() {
        auto op = std::make_shared<engine::ContentOperation>();
        op->Finish(engine::ContentStatus::Succeeded);
        return op;
    }

    // originalAssets is what TearDown restores; assetsDir is the test's own folder.
    std::string originalAssets, assetsDir;
    GameManager* gm = nullptr;
    MainManager* main = nullptr;
    UiManager* ui = nullptr;
    Gameplays::Zorvik::GameplayObjectsBuilder::Objects objects;
    Gameplays::Zorvik::GameplayController* controller = nullptr;
    Gameplays::Zorvik::GameplayLevelController* level = nullptr;
    // The screen pointers are filled by BuildScreens and belong to the world, like the managers
    // above.
    FakeHome* home = nullptr;
    FakePlay* play = nullptr;
    FakeWin* win = nullptr;
    FakeLose* lose = nullptr;
    FakePause* pause = nullptr;
    FakeRate* rate = nullptr;
    FakeNotice* notice = nullptr;
    // Not owned: the fake belongs to CloudAnalytics from Install until TearDown.
    platform::analytics::FakeCloudAnalytics* cloud = nullptr;

  private:
    void InstallFakes() {
        platform::sdk::InstallIdentity::Set("");
        auto cloudFake = std::make_unique<platform::analytics::FakeCloudAnalytics>();
        // The raw pointer is taken before the move, which leaves cloudFake empty.
        cloud = cloudFake.get();
        platform::analytics::CloudAnalytics::Install(std::move(cloudFake));
        platform::social::SocialSdk::Install(std::make_unique<platform::social::FakeSocialSdk>());
        platform::attribution::AttributionSdk::Install(
            std::make_unique<platform::attribution::FakeAttributionSdk>());
        MyManager::Plugin::MAdjust::AdjustEvents::Reload();
        // The cloud start-up is not part of these scenes; count it as succeeded.
        Firebase::SetIsInitializing(false);
        Firebase::SetIsInitialized(true);
    }
    void UseOwnLevelFolder() {
        namespace fs = std::filesystem;
        // Read before SetAssetsDir changes it, or TearDown would restore the test's own folder.
        originalAssets = engine::Resources::AssetsDir();
        assetsDir = dataDir + "/assets";
        fs::create_directories(assetsDir + "/Zorvik/levels 1New");
        // The shipped folders are linked, and missing ones are skipped. The level folder is a real
        // directory, so WriteLevel does not touch the original levels.
        for (const char* name : {"data", "tiles", "themes", "effects", "ui", "sounds", "fonts", "pictures"})
            if (fs::exists(fs::path(originalAssets) / name))
                fs::create_directory_symlink(fs::path(originalAssets) / name, fs::path(assetsDir) / name);
        engine::Resources::SetAssetsDir(assetsDir);
    }
    // Makes an object with the single component T and returns that component; the world keeps
    // ownership.
    template <class T>
    T* Add(const std::string& name) {
        return world->CreateGameObject(name)->AddComponent<T>();
    }
    void BuildCore() {
        Add<GameCoreDataManager>("GameCoreDataManager");
        Add<GameCoreManager>("GameCoreManager");
        // The inventory table, and the jigsaw one below, are assigned right after the component is
        // added and before any frame runs.
        Add<InventoryManager>("InventoryManager")->inventoryAsset = InventoryAsset::Load();
        Add<RewardedManager>("RewardedManager");
        Add<FinanceManager>("FinanceManager");
        Add<JigsawManager>("JigsawManager")->jigsawAsset = JigsawAsset::Load();
        Add<UnlimitedRewardsManager>("UnlimitedRewardsManager");
        Add<DailyChallengeManager>("DailyChallengeManager");
        Add<ThemeManager>("ThemeManager");
        Add<ChestManager>("ChestManager");
    }
    // Like Add, but places the object under a parent, which is how UiManager's two groups come to
    // hold their panels.
    template <class T>
    T* Panel(engine::GameObject* parent, const std::string& name) {
        return world->CreateGameObject(name, &parent->transform())->AddComponent<T>();
    }
    void BuildScreens() {
        engine::GameObject* root = world->CreateGameObject("UiManager");
        // The root stays inactive while the tree is put together and is switched on at the very
        // end, when the panels exist and both parents have been assigned to UiManager.
        root->SetActive(false);
        engine::GameObject* menus = world->CreateGameObject("Menus", &root->transform());
        engine::GameObject* popups = world->CreateGameObject("Popups", &root->transform());
        home = Panel<FakeHome>(menus, "UiMainPanel");
        play = Panel<FakePlay>(menus, "UiPlayPanel");
        win = Panel<FakeWin>(menus, "UiWinGamePanel");
        lose = Panel<FakeLose>(menus, "UiLoseGamePanel");
        pause = Panel<FakePause>(menus, "UiPausePanel");
        // The two popups go under Popups, in line with the type their constructors set; the other
        // screens go under Menus.
        rate = Panel<FakeRate>(popups, "UiPopupRatePanel");
        notice = Panel<FakeNotice>(popups, "UiPopupNotificationPanel");
        ui = root->AddComponent<UiManager>();
        ui->menusParent = menus;
        ui->popupsParent = popups;
        root->SetActive(true);
    }
};

}  // namespace mainflow_test
