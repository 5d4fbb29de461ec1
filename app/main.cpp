#include <chrono>
#include <thread>

#include "app/AppOptions.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto code = AppOptions::Parse(argc, argv, options)) return *code;

    std::string dataDir = engine::Files::ResolveDataDir(options.dataDir);
    if (!engine::Files::EnsureDir(dataDir)) {
        engine::Log::Error("Cannot create the data folder: " + dataDir);
        return 1;
    }
    engine::Files::SetDataDir(dataDir);
    engine::Log::OpenFile(dataDir);
    if (!options.assetsDir.empty()) engine::Resources::SetAssetsDir(options.assetsDir);
    engine::Application::SetOffline(options.offline);
    if (options.seed) engine::Random::InitState(*options.seed);
    engine::Log::Info("Zorvik " + engine::Application::version() + (options.headless ? " (headless)" : "") +
                      (options.offline ? " (offline)" : ""));

    engine::World world;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int frame = 0; !world.quitRequested(); ++frame) {
        if (options.frames >= 0 && frame >= options.frames) break;
        double dt = 1.0 / 60.0;
        if (!options.headless) {
            auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        world.Step(dt);
        if (!options.headless) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::PlayerPrefs::Save();
    engine::Log::CloseFile();
    return 0;
}
