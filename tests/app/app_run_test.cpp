#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/data/DataUtilities.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gameplay/main/MainManager.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {
using MyManager::DataSystem::DataUtilities;
using MyManager::GameSetting::GameSettingData;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AppRunTest : public ::testing::Test {
  protected:
    std::vector<std::string> Headless() const {
        return {"--headless", "--offline", "--data-dir", dir.Path().string(),
                "--frames",   "600",       "--seed",     "7"};
    }
    // The settings record as a later run finds it, in its saved form.
    nlohmann::ordered_json Settings() const {
        engine::Files::SetDataDir(dir.Path().string());
        engine::PlayerPrefs::Load();
        auto record = DataUtilities::LoadData<GameSettingData>("GameSettingData").TakeData();
        return record ? DataUtilities::ToJson(*record) : nlohmann::ordered_json();
    }
    TempDir dir;
};

TEST_F(AppRunTest, AHeadlessRunFromAnEmptyFolderReachesTheMainSceneAndSavesEveryRecord) {
    // Only the consent answer of a player who agreed: analytics are collected from the first event.
    std::ofstream(dir.File("ads_consent.json")) << R"({"answer": "personalised"})"
                                                << "\n";
    const std::string monthBefore = DailyChallengeManager::GetFileName(MyManager::DateTime::Now());
    ASSERT_EQ(RunGame(Headless()), 0);
    // The current month's calendar, read like every record (a run across midnight may make the next).
    std::string month = DailyChallengeManager::GetFileName(MyManager::DateTime::Now());
    if (!std::filesystem::exists(dir.Path() / (month + ".data"))) month = monthBefore;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / (month + ".data"))) << month;
    for (const char* name :
         {"GameSettingData.data", "GameRemoteData.data", "GameRemoteAdConfig.data", "GameCoreData.data"})
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / name)) << name;
    const std::string log = ReadAll(dir.File("zorvik.log"));
    EXPECT_NE(log.find(GameFlows::Main::MainManager::kLogStarted), std::string::npos);
    EXPECT_EQ(log.find(std::string(GameFlows::Main::MainManager::kLogNoScreen) + "home"), std::string::npos);
    EXPECT_EQ(log.find("[critical]"), std::string::npos) << "no exception on the way";

    const auto first = Settings();
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["game_ActiveTime_Count"], 1);
    EXPECT_FALSE(first["userName"].get<std::string>().empty());
    engine::Files::SetDataDir(dir.Path().string());
    EXPECT_TRUE(DataUtilities::LoadData<GameCoreData>("GameCoreData").IsCompleted());
    auto monthRecord = DataUtilities::LoadData<MonthData>(month);
    ASSERT_TRUE(monthRecord.IsCompleted()) << month;
    EXPECT_EQ(monthRecord.TakeData()->cupDatas.size(), 5u);
    EXPECT_NE(ReadAll(dir.File("prefs.json")).find(month + ".backup"), std::string::npos);

    // Every event of the first start, the very first included, carries the install's id.
    {
        std::istringstream lines(ReadAll(dir.File("analytics.jsonl")));
        std::string line, id;
        int events = 0;
        while (std::getline(lines, line)) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            ASSERT_TRUE(j.is_object()) << line;
            if (events++ == 0) id = j.value("install_id", "");
            EXPECT_EQ(j.value("install_id", ""), id) << line;
        }
        EXPECT_GT(events, 0);
        EXPECT_EQ(id.size(), 36u) << "the first event's install id";
    }

    // A second run takes the records back instead of making new ones.
    ASSERT_EQ(RunGame(Headless()), 0);
    // and keeps the first run's log
    const std::string both = ReadAll(dir.File("zorvik.log"));
    EXPECT_LT(both.find("---- zorvik started ----"), both.rfind("---- zorvik started ----"));
    EXPECT_LT(both.find(GameFlows::Main::MainManager::kLogStarted),
              both.rfind(GameFlows::Main::MainManager::kLogStarted));
    const auto second = Settings();
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["userName"], first["userName"]);
    EXPECT_EQ(second["game_ActiveTime_Count"], 2);
    EXPECT_EQ(second["game_FirstOpenTime_Ticks"], first["game_FirstOpenTime_Ticks"]);
}

TEST_F(AppRunTest, ABadFlagStopsWithAnErrorBeforeTouchingTheDataFolder) {
    EXPECT_NE(RunGame({"--frames", "-3", "--data-dir", dir.Path().string()}), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "GameSettingData.data"));
}

}  // namespace

// With --title the run stops at the title scene: the intro has played once (its flag is cleared),
// the terms are still to be accepted, and the main scene never started.
TEST_F(AppRunTest, TheTitleOptionOpensTheTitleSceneFirst) {
    std::vector<std::string> args = Headless();
    args.push_back("--title");
    ASSERT_EQ(RunGame(args), 0);
    engine::Files::SetDataDir(dir.Path().string());
    engine::PlayerPrefs::Load();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Title_ShowVideoIntro", -1), 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Title_ShowEULA")) << "terms not yet accepted";
    const std::string log = ReadAll(dir.File("zorvik.log"));
    EXPECT_EQ(log.find(GameFlows::Main::MainManager::kLogStarted), std::string::npos);
    EXPECT_EQ(log.find("[critical]"), std::string::npos);
    EXPECT_EQ(log.find("UiManager.Instance."), std::string::npos) << "no refused open or switch";
}
