#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/GameIdentity.h"
#include "app/StopSignal.h"
#include "audio/AudioObjectBuilder.h"
#include "audio/output/SoundEngine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "framework/data/DataHealth.h"
#include "framework/data/DataUtilities.h"
#include "platform/notification/LocalNotificationService.h"
#include "scenes/GameScenes.h"

namespace {
constexpr int kExitNotSaved = 3;
}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    if (auto code = AppOptions::Parse(argc, argv, options)) return *code;
    engine::GameHostOptions hostOptions;
    hostOptions.identity = GameIdentity();
    hostOptions.headless = options.headless;
    hostOptions.frames = options.frames;
    hostOptions.screenshotPath = options.screenshot;
    // The data folder and the log file are named by the identity before the host exists.
    engine::Application::SetIdentity(hostOptions.identity);

    std::string dataDir = engine::Files::ResolveDataDir(options.dataDir);
    if (!engine::Files::EnsureDir(dataDir)) {
        engine::Log::Error("Cannot create the data folder: " + dataDir);
        return 1;
    }
    engine::Files::SetDataDir(dataDir);
    engine::Log::OpenFile(dataDir);
    engine::PlayerPrefs::Load();
    if (!options.assetsDir.empty()) engine::Resources::SetAssetsDir(options.assetsDir);
    if (std::error_code ec; !std::filesystem::is_directory(engine::Resources::AssetsDir(), ec)) {
        engine::Log::Error("No assets folder: " + engine::Resources::AssetsDir());
        return 2;
    }
    engine::Application::SetOffline(options.offline);
    if (options.seed) engine::Random::InitState(*options.seed);
    platform::notification::LocalNotificationService::SetLaunchIntent(options.notificationIntent);
    engine::Log::Info(hostOptions.identity.name + " " + engine::Application::version() +
                      (options.headless ? " (headless)" : "") + (options.offline ? " (offline)" : ""));

    StopSignal::Catch();
    auto world = std::make_unique<engine::World>();
    StopSignal::QuitOnSignal(*world);
    engine::GameHost host(*world, hostOptions);
    if (!host.Start()) return 1;
    std::unique_ptr<MyManager::GameElements::AudioSystem::DeviceSoundEngine> sound =
        MyManager::GameElements::AudioSystem::AudioObjectBuilder::ConnectDevice(host.audio()->device());

    GameScenes::Register(*world, options.title);
    if (!options.title) GameScenes::LogWhenHomeReady(*world);
    world->LoadScene(GameScenes::kLoadingIndex);
    const int code = host.Run();

    // A run that ends by its frame count leaves as a closed window does: everything is saved.
    if (!world->quitRequested()) world->Quit();
    // Saves were handed to the writer thread: they land, and a failure is reported, before the end.
    MyManager::DataSystem::DataUtilities::Flush();
    engine::PlayerPrefs::Save();
    if (engine::PlayerPrefs::LastSaveFailed())
        MyManager::DataSystem::DataHealth::ReportSaveFailed(engine::PlayerPrefs::FilePath());
    // The scene objects go before the sound engine and the devices they play on.
    world.reset();
    engine::Files::StopWriter();
    MyManager::GameElements::AudioSystem::SoundEngine::SetCurrent(nullptr);
    sound.reset();
    engine::Log::CloseFile();
    // A run that could not keep its progress must not look like a good one to a script.
    if (code == 0 && options.headless && MyManager::DataSystem::DataHealth::SaveFailed())
        return kExitNotSaved;
    return code;
}
