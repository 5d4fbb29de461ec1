#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/GameCoreManager.h"
#include "gamecore/ShopManager.h"
#include "gamecore/chests/ChestManager.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/inventory/InventoryManager.h"
#include "gamecore/inventory/RewardedManager.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "gamecore/themes/ThemeManager.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsManager.h"
#include "services/AnalyticsTestWorld.h"

// The managers of the player's progress as the main scene has them, over the analytics test world
// whose fake cloud service collects what the economy posts.
class GameCoreTest : public AnalyticsTest {
  protected:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct PostedEvent {
        std::string name;
        Parameters parameters;

        // The value of a parameter, or "<absent>".
        std::string operator[](const std::string& key) const {
            for (auto& [k, v] : parameters)
                if (k == key) return v;
            return "<absent>";
        }
    };

    void SetUp() override {
        AnalyticsTest::SetUp();
        GameCoreAPI::ResetBonus();
        GameCoreAPI::CoinPerGame = 10;
    }

    // The events and user properties the cloud service received since the last ClearPosted.
    std::vector<PostedEvent> Events() const {
        std::vector<PostedEvent> out;
        for (auto& [name, parameters] : CloudEvents())
            out.push_back({name, parameters});
        return out;
    }
    std::vector<PostedEvent> EventsNamed(const std::string& name) const {
        std::vector<PostedEvent> out;
        for (auto& e : Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    const Parameters& UserProperties() const { return cloud->userProperties; }
    void ClearPosted() {
        cloud->events.clear();
        cloud->userProperties.clear();
    }

    // Adds a component on its own object, as the scene builder does.
    template <class T>
    T* Add(const std::string& name) {
        return world->CreateGameObject(name)->AddComponent<T>();
    }

    // Every manager of subsystem 3 that the core start-up reaches.
    void BuildManagers() {
        dataManager = Add<GameCoreDataManager>("GameCoreDataManager");
        coreManager = Add<GameCoreManager>("GameCoreManager");
        inventory = Add<InventoryManager>("InventoryManager");
        inventory->inventoryAsset = InventoryAsset::Load();
        rewarded = Add<RewardedManager>("RewardedManager");
        finance = Add<FinanceManager>("FinanceManager");
        Add<JigsawManager>("JigsawManager")->jigsawAsset = JigsawAsset::Load();
        Add<UnlimitedRewardsManager>("UnlimitedRewardsManager");
        Add<DailyChallengeManager>("DailyChallengeManager");
        Add<ThemeManager>("ThemeManager");
        Add<ChestManager>("ChestManager");
    }

    void LoadRecord() {
        engine::Task<void> load = dataManager->TStart();
        ASSERT_TRUE(load.IsCompleted());
    }

    // The main scene's order: the record, then the core managers.
    void StartCore() {
        BuildManagers();
        Frames(1);
        LoadRecord();
        coreManager->LateStart();
    }

    // A new world over an empty data folder, for the next case of a table.
    void FreshInstall() {
        world.reset();
        world = std::make_unique<engine::World>();
        engine::Files::FlushWrites();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        engine::PlayerPrefs::Load();
    }

    int Coins() { return finance->GetFinanceElement(FinanceType::Coin)->Value(); }
    GameCoreData& Core() { return *GameCoreData::Instance(); }

    GameCoreDataManager* dataManager = nullptr;
    GameCoreManager* coreManager = nullptr;
    InventoryManager* inventory = nullptr;
    RewardedManager* rewarded = nullptr;
    FinanceManager* finance = nullptr;
};
