// What a record save costs the frame that asks for it, on an idle disk and on a busy one, and what
// it costs until the record is on disk; and the load time of the same records.
//
// The same program builds against a tree whose saves write on the calling thread, so the two can
// be run side by side (there the flush is nothing and the frame pays for the disk).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/data/DataUtilities.h"
#include "framework/remote/GameRemoteData.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreData.h"

namespace {
using MyManager::DataSystem::DataUtilities;

// On the disk under test: $ZORVIK_BENCH_DIR, else the temp folder.
struct TempDataDir {
    TempDataDir() {
        const char* base = std::getenv("ZORVIK_BENCH_DIR");
        dir = ((base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
               ("zorvik-bench-" + std::to_string(::getpid())))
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

// Waits for the writes a save handed over, where saves are written off the calling thread.
template <class D = DataUtilities>
void FlushSaves() {
    if constexpr (requires { D::Flush(); }) D::Flush();
}

// Another program writing to the same disk: 1 MiB written and synced, over and over.
class DiskLoad {
  public:
    DiskLoad() {
        thread_ = std::thread([this] {
            const std::string path = DataDir().dir + "/load.bin";
            const std::string block(1 << 20, 'x');
            while (!stop_) {
                int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd < 0) return;
                if (::write(fd, block.data(), block.size()) < 0) stop_ = true;
                ::fsync(fd);
                ::close(fd);
            }
        });
    }
    ~DiskLoad() {
        stop_ = true;
        thread_.join();
    }

  private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The settings record as a player has it: every nested record present, long name, big tick counts.
std::shared_ptr<MyManager::GameSetting::GameSettingData> SettingsRecord() {
    const std::string json =
        R"({"game_Version":"1.0.4","game_FirstOpenTime_Ticks":639021234567891234,"game_LastOpenTime_Ticks":)"
        R"(639021234567891235,"game_ActiveTime_Count":321,"game_ActiveTime_Seconds":123456.75,"game_PlayLevel":987,)"
        R"("audioSettingData":{"audioQuality":0},"graphicSettingData":{"targetFrameRate":60},)"
        R"("ads_Enable":{"isInitialized":true,"value":true,"value_Encode":700,"value_Key":100},)"
        R"("type_user":4,"rate_Value":5,"displayName":"Player 123456","userName":"Player 654321"})";
    return DataUtilities::FromJsonText<MyManager::GameSetting::GameSettingData>(json);
}

std::shared_ptr<MyManager::GameRemote::GameRemoteData> RemoteRecord() {
    auto r = std::make_shared<MyManager::GameRemote::GameRemoteData>();
    r->ResetData();
    return r;
}

// The player record of someone 300 levels in, with both theme lists and every currency.
std::shared_ptr<GameCoreData> CoreRecord() {
    auto core = std::make_shared<GameCoreData>();
    core->SetUndoAmount(3);
    auto gameplay = std::make_shared<Gameplays::Zorvik::GameplayData>();
    gameplay->LevelIndex(300);
    gameplay->gameplayLevelDatas.resize(300);
    for (auto& level : gameplay->gameplayLevelDatas) {
        level.status = MyManager::Gameplay::GameplayLevelStatus::Completed;
        level.star = 3;
        level.percent = 0.75f;
        level.playTimeCount = 4;
    }
    core->gameplayData = gameplay;
    core->financeData = std::make_shared<FinanceData>();
    core->financeData->coin = std::make_unique<FinanceElementData>();
    core->financeData->coin->SetValue(12345);
    core->financeData->star = std::make_unique<FinanceElementData>();
    core->themeData = std::make_shared<ThemeData>();
    core->themeData->themeBGData = std::make_unique<ThemeTypeData>();
    core->themeData->themeBGData->themeTypeElementDatas.resize(30);
    core->themeData->themeIconData = std::make_unique<ThemeTypeData>();
    core->themeData->themeIconData->themeTypeElementDatas.resize(30);
    core->jigsawData = std::make_shared<JigsawData>();
    core->unlimitedRewardsData = std::make_shared<UnlimitedRewardsData>();
    core->dailyChallengeData = std::make_shared<DailyChallengeData>();
    core->chestData = std::make_shared<ChestData>();
    return core;
}

// Only the save call is timed: the time the frame that saves loses.
template <class T>
void SaveOnTheFrame(benchmark::State& state, const char* name, const T& record) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataUtilities::SaveData(name, record));
        state.PauseTiming();
        FlushSaves();
        state.ResumeTiming();
    }
    state.counters["json_bytes"] = static_cast<double>(DataUtilities::ToJsonText(record).size());
}

template <class T>
void BM_SaveOnTheFrame(benchmark::State& state, const char* name, std::shared_ptr<T> record) {
    DataDir();
    SaveOnTheFrame(state, name, *record);
}

template <class T>
void BM_SaveOnTheFrameDiskBusy(benchmark::State& state, const char* name, std::shared_ptr<T> record) {
    DataDir();
    DiskLoad load;
    SaveOnTheFrame(state, name, *record);
}

// Until the file and its backup are on disk.
template <class T>
void BM_SaveUntilOnDisk(benchmark::State& state, const char* name, std::shared_ptr<T> record) {
    DataDir();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataUtilities::SaveData(name, *record));
        FlushSaves();
    }
}

template <class T>
void BM_Load(benchmark::State& state, const char* name, std::shared_ptr<T> record) {
    DataDir();
    DataUtilities::SaveData(name, *record);
    FlushSaves();
    for (auto _ : state) {
        auto result = DataUtilities::LoadData<T>(name);
        benchmark::DoNotOptimize(result.Data());
    }
}
}  // namespace

BENCHMARK_CAPTURE(BM_SaveOnTheFrame, GameSettingData, "GameSettingData", SettingsRecord())->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveOnTheFrame, GameRemoteData, "GameRemoteData", RemoteRecord())->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveOnTheFrame, GameCoreData, "GameCoreData", CoreRecord())->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveOnTheFrameDiskBusy, GameSettingData, "GameSettingData", SettingsRecord())
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveOnTheFrameDiskBusy, GameCoreData, "GameCoreData", CoreRecord())->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveUntilOnDisk, GameSettingData, "GameSettingData", SettingsRecord())->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveUntilOnDisk, GameCoreData, "GameCoreData", CoreRecord())->UseRealTime();
BENCHMARK_CAPTURE(BM_Load, GameSettingData, "GameSettingData", SettingsRecord());
BENCHMARK_CAPTURE(BM_Load, GameRemoteData, "GameRemoteData", RemoteRecord());
BENCHMARK_CAPTURE(BM_Load, GameCoreData, "GameCoreData", CoreRecord());
