/*
 * Sets up the play screen's objects on a fresh world so that a test can write a level, play it and
 * look at the tiles. SetUp points the resources at a folder of the test's own, then builds the
 * player record, the gameplay objects and the main manager in that order. Play takes a level text
 * through file, creation and start; Tap then feeds the controller by screen position, as a pointer
 * would. The text itself usually comes from LevelText, and ArrangeTypes replaces the dealt types
 * with known ones. TearDown undoes the global settings, which would otherwise leak into the next
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene2d/Camera.h"
#include "framework/speed/GameSpeedManager.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gameplay/GameplayObjectsBuilder.h"
#include "gameplay/controller/AddSlot.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/controller/GameplayLevelController.h"
#include "gameplay/controller/IUiPlayPanel.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/main/MainManager.h"
#include "gameplay/tiles/TileAssetController.h"
#include "gameplay/tiles/TileScr.h"
#include "support/TestWorld.h"

namespace gameplay_test {

// The play screen as a level sees it: records what it is told, accepts pet offers on demand.
struct FakePlayPanel : Gameplays::Zorvik::IUiPlayPanel {
    bool timeActive = false;
    // Starts at -1, so a test can tell "never set" from a time of 0; the same holds for time
    // below.
    float maxTime = -1;
    float time = -1;
    int petAsks = 0;
    // Set to true by a test that wants the next pet offer taken; the offer is counted in either
    // case.
    bool acceptPet = false;
    float topInset = 0;
    void ActiveTime(bool active) override { timeActive = active; }
    void SetMaxTime(float t) override { maxTime = t; }
    void SetTime(float t) override { time = t; }
    bool ActivePet() override {
        ++petAsks;
        return acceptPet;
    }
    float BoardTopInset() const override { return topInset; }
};

// A level text from rows of '1' and '0' per layer (bottom layer first).
inline std::string LevelText(const std::vector<std::vector<std::string>>& layers, int uniqueTiles,
                             const std::string& extra = "") {
    // One layer {{"10"}} with 2 unique tiles becomes {"Layers": [[[1,0]]], "UniqueTiles": 2}. A
    // character other than '1' is written as 0.
    std::ostringstream out;
    out << "{\"Layers\": [";
    for (size_t l = 0; l < layers.size(); ++l) {
        out << (l ? "," : "") << "[";
        for (size_t r = 0; r < layers[l].size(); ++r) {
            out << (r ? "," : "") << "[";
            for (size_t c = 0; c < layers[l][r].size(); ++c)
                out << (c ? "," : "") << (layers[l][r][c] == '1' ? 1 : 0);
            out << "]";
        }
        out << "]";
    }
    out << "], \"UniqueTiles\": " << uniqueTiles;
    // Pasted in as it stands, so it must be one or more complete JSON members without a comma at
    // either end.
    if (!extra.empty()) out << ", " << extra;
    out << "}";
    return out.str();
}

// `count` types cycling through 0 .. kinds - 1.
inline std::vector<int> CycledTypes(int count, int kinds) {
    // For example, 5 tiles of 3 kinds give 0, 1, 2, 0, 1. With a positive count, kinds must not be
    // 0, as it is the divisor.
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(i % kinds);
    return out;
}

// The gameplay objects of the main scene on a fresh world, with a level folder of the test's
// own beside the shipped data and art. Frames are 1/64 s so the game's timings fall on frames.
class GameplayTest : public WorldTest {
  protected:
    // A power of two, so frame times add up exactly in binary, without rounding drift.
    static constexpr double kDt = 1.0 / 64.0;

    void SetUp() override {
        // Comes first because the world and dataDir used below belong to the base fixture.
        WorldTest::SetUp();
        namespace fs = std::filesystem;
        engine::Camera::SetOutputSize(540, 960);
        originalAssets = engine::Resources::AssetsDir();
        assetsDir = dataDir + "/assets";
        fs::create_directories(assetsDir + "/Zorvik/levels 1New");
        fs::create_directories(assetsDir + "/Zorvik/levels");
        // Links instead of copies keep set-up quick; a folder that does not exist is skipped. The
        // level folders are real ones, so levels written by a test never land among the original
        // assets.
        for (const char* name : {"data", "tiles", "themes", "effects", "ui"})
            if (fs::exists(fs::path(originalAssets) / name))
                fs::create_directory_symlink(fs::path(originalAssets) / name, fs::path(assetsDir) / name);
        // Has to precede the building below, so that the objects load from the test's folder.
        engine::Resources::SetAssetsDir(assetsDir);

        speed = world->CreateGameObject("GameSpeedManager")
                    ->AddComponent<MyManager::GameSpeed::GameSpeedManager>();
        // The player record as the main scene holds it, empty like a new player's.
        world->CreateGameObject("GameCoreDataManager")
            ->AddComponent<GameCoreDataManager>()
            ->OverrideExitingData(std::make_unique<GameCoreData>());
        core = GameCoreData::Instance();
        daily = world->CreateGameObject("DailyChallengeManager")->AddComponent<DailyChallengeManager>();
        Gameplays::Zorvik::GameplayObjectsBuilder::Options options;
        // Hands out the address of a fixture member, so the world must be gone before the fixture
        // is; TearDown sees to that.
        options.playPanel = [this] { return &panel; };
        // Called later than it is written: until MainManager exists, main is null and the answer
        // is false.
        options.isPlaying = [this] { return main && main->IsPlaying(); };
        objects = Gameplays::Zorvik::GameplayObjectsBuilder::Build(*world, options);
        main = world->CreateGameObject("MainManager")->AddComponent<GameFlows::Main::MainManager>();
        // The camera is assigned before LateStart, and one frame runs between the two LateStart
        // calls, so the controller's comes after the new objects' first frame.
        main->mainCamera = objects.camera;
        main->LateStart();
        Frames(1);
        objects.controller->LateStart();
        level = objects.levelController;
        controller = objects.controller;
        assets = objects.tileAssets;
    }

    void TearDown() override {
        // Destroys the objects while the test's asset folder is still the current one.
        world.reset();
        engine::Resources::SetAssetsDir(originalAssets);
        // The time scale is global and a test may have changed it through the speed manager.
        engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }

    void Frames(int n) { WorldTest::Frames(n, kDt); }
    void Seconds(double s) { WorldTest::Seconds(s, kDt); }

    void WriteLevel(int number, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a level is created from it.
        std::ofstream(assetsDir + "/Zorvik/levels 1New/Level " + std::to_string(number) + ".json") << text;
    }
    // Writes the text as level index `index`, creates and starts it, and lets the camera settle.
    bool Play(const std::string& text, int index = 0) {
        // Files are numbered from 1 and levels from 0: index 0 is "Level 1.json".
        WriteLevel(index + 1, text);
        if (!main->CreateLevel(MyManager::Gameplay::GameplayType::Normal, index, index)) return false;
        main->StartGame();
        // 40 frames of 1/64 s are 0.625 s of game time.
        Frames(40);
        return true;
    }

    // Types in creation order; -1 makes a joker (the joker list is rebuilt to match).
    void ArrangeTypes(const std::vector<int>& types) {
        // A mismatch ends this function only, not the test that called it; without the check the
        // loop could run past the tile list.
        ASSERT_EQ(types.size(), level->tileScrs.size());
        level->tileScrs_Jokers.clear();
        for (size_t i = 0; i < types.size(); ++i) {
            auto* t = level->tileScrs[i];
            // Clears an earlier transformation first, so that a tile set to -1 counts as an
            // untransformed joker again.
            t->isJokerTransformed = false;
            t->SetupType(types[i]);
            if (types[i] == -1) level->tileScrs_Jokers.push_back(t);
        }
    }

    engine::Vec2 ScreenOf(const Gameplays::Zorvik::TileScr* t) const {
        return objects.camera->WorldToScreenPoint(t->trans->position());
    }
    // A press and release on the tile's centre, as the main flow routes a pointer.
    void Tap(const Gameplays::Zorvik::TileScr* t) {
        engine::Vec2 p = ScreenOf(t);
        controller->OnPointerDown(p);
        controller->OnPointerUp();
    }
    // An index out of range throws instead of reading past the list.
    Gameplays::Zorvik::TileScr* Tile(size_t i) const { return level->tileScrs.at(i); }
    std::vector<int> TrayTypes() const {
        std::vector<int> out;
        for (auto* t : level->tileScrs_Pickedups)
            out.push_back(t->tileTypeId);
        return out;
    }
    // Counts tiles that can be tapped now: selectable and still on the board, so not those in the
    // tray.
    int FreeCount() const {
        int n = 0;
        for (auto* t : level->tileScrs)
            n += t->isSelectable && t->IsOnBoard();
        return n;
    }

    std::string originalAssets;
    std::string assetsDir;
    // The pointers from here to assets refer to objects owned by the world and are dead once it is
    // reset.
    MyManager::GameSpeed::GameSpeedManager* speed = nullptr;
    GameCoreData* core = nullptr;
    DailyChallengeManager* daily = nullptr;
    Gameplays::Zorvik::GameplayObjectsBuilder::Objects objects;
    GameFlows::Main::MainManager* main = nullptr;
    Gameplays::Zorvik::GameplayLevelController* level = nullptr;
    Gameplays::Zorvik::GameplayController* controller = nullptr;
    Gameplays::Zorvik::TileAssetController* assets = nullptr;
    FakePlayPanel panel;
};

}  // namespace gameplay_test
