// Save and load time of the framework's largest records through file and backup.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/data/DataUtilities.h"
#include "framework/remote/GameRemoteData.h"
#include "framework/settings/GameSettingData.h"

namespace {
using MyManager::DataSystem::DataUtilities;

struct TempDataDir {
    TempDataDir() {
        dir = (std::filesystem::temp_directory_path() / ("zorvik-bench-" + std::to_string(::getpid())))
                  .string();
        std::filesystem::create_directories(dir);
        engine::Files::SetDataDir(dir);
        engine::PlayerPrefs::Load();
    }
    ~TempDataDir() { std::filesystem::remove_all(dir); }
    std::string dir;
};
TempDataDir& DataDir() {
    static TempDataDir d;
    return d;
}

// The settings record as a player has it: every nested record present, long name, big tick counts.
std::shared_ptr<MyManager::GameSetting::GameSettingData> SettingsRecord() {
    const std::string json =
        R"({"game_Version":"1.0.4","game_FirstOpenTime_Ticks":639021234567891234,"game_LastOpenTime_Ticks":)"
        R"(639021234567891235,"game_ActiveTime_Count":321,"game_ActiveTime_Seconds":123456.75,"game_PlayLevel":987,)"
        R"("audioSettingData":{"audioQuality":0},"graphicSettingData":{"targetFrameRate":60},)"
        R"("ads_Enable":{"isInitialized":true,"value":true,"value_Encode":700,"value_Key":100},)"
        R"("type_user":4,"rate_Value":5,"displayName":"Player 123456","userName":"Player 123456"})";
    return DataUtilities::FromJsonText<MyManager::GameSetting::GameSettingData>(json);
}

std::shared_ptr<MyManager::GameRemote::GameRemoteData> RemoteRecord() {
    auto r = std::make_shared<MyManager::GameRemote::GameRemoteData>();
    r->ResetData();
    return r;
}

template <class T>
void BM_Save(benchmark::State& state, const char* name, std::shared_ptr<T> record) {
    DataDir();
    for (auto _ : state)
        benchmark::DoNotOptimize(DataUtilities::SaveData(name, *record));
    state.counters["json_bytes"] = static_cast<double>(DataUtilities::ToJsonText(*record).size());
}

template <class T>
void BM_Load(benchmark::State& state, const char* name, std::shared_ptr<T> record) {
    DataDir();
    DataUtilities::SaveData(name, *record);
    for (auto _ : state) {
        auto result = DataUtilities::LoadData<T>(name);
        benchmark::DoNotOptimize(result.Data());
    }
}
}  // namespace

BENCHMARK_CAPTURE(BM_Save, GameSettingData, "GameSettingData", SettingsRecord());
BENCHMARK_CAPTURE(BM_Load, GameSettingData, "GameSettingData", SettingsRecord());
BENCHMARK_CAPTURE(BM_Save, GameRemoteData, "GameRemoteData", RemoteRecord());
BENCHMARK_CAPTURE(BM_Load, GameRemoteData, "GameRemoteData", RemoteRecord());
