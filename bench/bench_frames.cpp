// Whole-game frames on the real scenes: the idle home screen and a large level (Level 720),
// stepped with no drawing (null device) and drawn by the software renderer (offscreen device,
// the window's default size: a frame that shows nothing new is not drawn, the Redrawn forms
// draw every frame); and the start-up from the loading scene to a usable home screen.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene2d/Camera.h"
#include "framework/app/GameLoader.h"
#include "gameplay/main/MainManager.h"
#include "platform/ads/LocalConsentStore.h"
#include "scenes/GameScenes.h"
#include "uiframework/UiManager.h"

namespace {
using GameFlows::Main::MainManager;
using MyManager::GameUI::UiManager;

constexpr double kStep = 1.0 / 60.0;
constexpr int kLevel720Index = 719;
constexpr int kGiveUpFrames = 60 * 30;

// A fresh data folder per game, a consented player (no consent dialog over the home screen).
struct Game {
    std::string dataDir;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::Renderer> renderer;
    int frames = 0;

    explicit Game(engine::RenderBackend backend) {
        namespace fs = std::filesystem;
        static int serial = 0;
        dataDir = (fs::temp_directory_path() /
                   ("zorvik-bench-frames." + std::to_string(::getpid()) + "." + std::to_string(++serial)))
                      .string();
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine::Log::SetPrintLevel(engine::LogLevel::Error);
        engine::Application::SetOffline(true);
        engine::Files::SetDataDir(dataDir);
        engine::PlayerPrefs::Load();
        engine::Random::InitState(1234);
        platform::ads::LocalConsentStore::ResetRun();
        platform::ads::LocalConsentStore::Store(platform::ads::LocalConsentStore::Answer::Personalised,
                                                false);
        const engine::PixelSize size = engine::kDefaultWindowSize;
        engine::Camera::SetOutputSize(size.width, size.height);
        device = engine::RenderDevice::Create(backend, size.width, size.height, "bench");
        world = std::make_unique<engine::World>();
        renderer = engine::Renderer::Install(*world, *device);
        GameScenes::Register(*world);
        world->LoadScene(GameScenes::kLoadingIndex);
    }
    ~Game() {
        renderer.reset();
        world.reset();
        device.reset();
        platform::ads::LocalConsentStore::ResetRun();
        // Saves are written on the writer thread; the folder goes once they are done.
        engine::Files::FlushWrites();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void Step() {
        world->Step(kStep);
        ++frames;
    }
    // The home screen is usable: the loader has gone and the panels take taps.
    static bool HomeReady() {
        MainManager* main = MainManager::Instance();
        UiManager* ui = UiManager::Instance();
        GameLoader* loader = GameLoader::Instance();
        return main && main->IsInitialized() && ui && ui->IsInitialized() && !ui->IsBusy() &&
               ui->GetCurrentActivityPanel() && loader && !loader->IsShown();
    }
    bool ReachHome() {
        for (int i = 0; i < kGiveUpFrames; ++i) {
            if (HomeReady()) return true;
            Step();
        }
        return false;
    }
    bool ReachLevel720() {
        if (!ReachHome()) return false;
        MainManager::Instance()->CreateLevelAtPlayPanel(MyManager::Gameplay::GameplayType::Normal,
                                                        kLevel720Index, -1);
        for (int i = 0; i < kGiveUpFrames && !MainManager::Instance()->IsPlaying(); ++i)
            Step();
        // The deal's fly-in settles before the frames are timed.
        for (int i = 0; i < 180; ++i)
            Step();
        return MainManager::Instance()->IsPlaying();
    }
};

void RunFrames(benchmark::State& state, Game& game) {
    const int presented = game.renderer->framesPresented();
    for (auto _ : state)
        game.Step();
    state.counters["draws"] = game.renderer->lastDrawCount();
    state.counters["shown"] =
        benchmark::Counter(game.renderer->framesPresented() - presented, benchmark::Counter::kAvgIterations);
}

// Every frame drawn and presented as if something had changed: the cost of one drawn frame.
void RunRedrawnFrames(benchmark::State& state, Game& game) {
    for (auto _ : state) {
        game.renderer->Invalidate();
        game.Step();
    }
    state.counters["draws"] = game.renderer->lastDrawCount();
}

void BM_HomeFrameNull(benchmark::State& state) {
    Game game(engine::RenderBackend::Null);
    if (!game.ReachHome()) return state.SkipWithError("no home screen");
    RunFrames(state, game);
}
BENCHMARK(BM_HomeFrameNull)->Unit(benchmark::kMicrosecond);

void BM_Level720FrameNull(benchmark::State& state) {
    Game game(engine::RenderBackend::Null);
    if (!game.ReachLevel720()) return state.SkipWithError("level 720 did not start");
    RunFrames(state, game);
}
BENCHMARK(BM_Level720FrameNull)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameOffscreen(benchmark::State& state) {
    Game game(engine::RenderBackend::Offscreen);
    if (!game.ReachHome()) return state.SkipWithError("no home screen");
    RunFrames(state, game);
}
BENCHMARK(BM_HomeFrameOffscreen)->Unit(benchmark::kMicrosecond);

void BM_Level720FrameOffscreen(benchmark::State& state) {
    Game game(engine::RenderBackend::Offscreen);
    if (!game.ReachLevel720()) return state.SkipWithError("level 720 did not start");
    RunFrames(state, game);
}
BENCHMARK(BM_Level720FrameOffscreen)->Unit(benchmark::kMicrosecond);

void BM_HomeFrameOffscreenRedrawn(benchmark::State& state) {
    Game game(engine::RenderBackend::Offscreen);
    if (!game.ReachHome()) return state.SkipWithError("no home screen");
    RunRedrawnFrames(state, game);
}
BENCHMARK(BM_HomeFrameOffscreenRedrawn)->Unit(benchmark::kMicrosecond);

void BM_Level720FrameOffscreenRedrawn(benchmark::State& state) {
    Game game(engine::RenderBackend::Offscreen);
    if (!game.ReachLevel720()) return state.SkipWithError("level 720 did not start");
    RunRedrawnFrames(state, game);
}
BENCHMARK(BM_Level720FrameOffscreenRedrawn)->Unit(benchmark::kMicrosecond);

// CPU spent from the loading scene to a usable home screen, stepping the game clock at 60 fps
// (the designed waits cost frames, not wall time, here).
void BM_StartupToHomeNull(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        auto game = std::make_unique<Game>(engine::RenderBackend::Null);
        if (!game->ReachHome()) return state.SkipWithError("no home screen");
        frames = game->frames;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupToHomeNull)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
