// Remote configuration values ("Firebase_Remote_Data", "Progression_AdConfig") through the
// remote data manager's own handlers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/remote/GameRemoteDataManager.h"

namespace {
// Owns the world for the whole process. g_data is a plain pointer to a component created in it, so
// the world must not be reset while inputs still run.
std::unique_ptr<engine::World> g_world;
MyManager::GameRemote::GameRemoteDataManager* g_data = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetPrintLevel(engine::LogLevel::Exception);
    g_world = std::make_unique<engine::World>();
    g_data = g_world->CreateGameObject("GameRemoteDataManager")
                 ->AddComponent<MyManager::GameRemote::GameRemoteDataManager>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // One manager serves all inputs, so state it keeps from one input is still there for the next.
    g_data->OverrideExitingData(text);
    g_data->OverrideExitingDataAds(text);
    return 0;
}
