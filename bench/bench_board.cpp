// Time to lay out a level: tiles from the pool, the covering relation, dealing and clearing.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/GameCoreDataManager.h"
#include "gameplay/GameplayObjectsBuilder.h"
#include "gameplay/board/LevelStruct.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/controller/GameplayLevelController.h"
#include "gameplay/main/MainManager.h"

namespace {
using Gameplays::Zorvik::GameplayController;
using Gameplays::Zorvik::GameplayObjectsBuilder;
using Gameplays::Zorvik::LevelStruct;

// The shipped level with the most tiles, or a large made-up one when the set is missing.
std::string LargestLevel(int& number) {
    std::string best;
    // Starts below zero so that even a level with no tiles is taken.
    int most = -1;
    for (int n = 1; n <= 738; ++n) {
        auto text = engine::Resources::LoadTextAsset("Zorvik/levels 1New/Level " + std::to_string(n));
        if (!text) continue;
        int tiles = LevelStruct::Parse(*text).TileCount();
        // Strictly greater, so the lowest-numbered level wins a tie.
        if (tiles > most) {
            most = tiles;
            best = *text;
            number = n;
        }
    }
    if (!best.empty()) return best;
    // Zero marks the made-up level; the benchmark's label depends on it.
    number = 0;
    nlohmann::json layers = nlohmann::json::array();
    for (int l = 0; l < 6; ++l) {
        // Even layers are 7 by 8 and odd ones 6 by 7, so the six layers hold 3 * 56 + 3 * 42 = 294
        // cells.
        const int w = 7 - (l % 2), h = 8 - (l % 2);
        nlohmann::json layer = nlohmann::json::array();
        for (int r = 0; r < h; ++r)
            layer.push_back(std::vector<int>(static_cast<size_t>(w), 1));
        layers.push_back(layer);
    }
    return nlohmann::json{{"Layers", layers}, {"UniqueTiles", 20}}.dump();
}

// A small running game for the benchmark: the world, core data, board objects and main manager,
// with the late starts called by hand in a set order.
struct Scene {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    GameplayObjectsBuilder::Objects objects;
    GameFlows::Main::MainManager* main = nullptr;
    Scene() {
        // A fixed seed, set before anything is built, keeps runs comparable.
        engine::Random::InitState(7);
        world->CreateGameObject("GameCoreDataManager")
            ->AddComponent<GameCoreDataManager>()
            ->OverrideExitingData(std::make_unique<GameCoreData>());
        objects = GameplayObjectsBuilder::Build(*world);
        main = world->CreateGameObject("MainManager")->AddComponent<GameFlows::Main::MainManager>();
        main->mainCamera = objects.camera;
        main->LateStart();
        // One frame passes between the main manager's late start and the controller's.
        world->StepFrames(1);
        objects.controller->LateStart();
    }
    // Destroys the world while objects is still alive; left to the default reverse member order,
    // objects would go first.
    ~Scene() { world.reset(); }
};

// Times one build and clear of the same level per iteration; choosing the level and setting up the
// scene happen before the loop and are not counted.
void BM_BuildLargestLevel(benchmark::State& state) {
    engine::Log::SetPrintLevel(engine::LogLevel::Error);
    int number = 0;
    const std::string text = LargestLevel(number);
    Scene scene;
    auto* controller = scene.objects.controller;
    int tiles = 0;
    for (auto _ : state) {
        if (!controller->CreateDailyChallengeLevel(text)) {
            state.SkipWithError("level refused");
            return;
        }
        // Counted before ClearLevel, while the level's tiles are still in place.
        tiles = static_cast<int>(scene.objects.levelController->tileScrs.size());
        controller->ClearLevel();
        // A frame lets the world drop the stopped tweens, as it does in play.
        state.PauseTiming();
        scene.world->StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["tiles"] = tiles;
    state.counters["level"] = number;
    state.SetLabel(number ? "Level " + std::to_string(number) : "made-up level");
}
BENCHMARK(BM_BuildLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
