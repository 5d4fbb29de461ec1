/*
 * Steps the loading and main scenes by hand and checks that start-up ends on the home screen, that
 * the player records reach the disk, and that a played level is reported to analytics. SetUp
 * stores a consent answer and loads the loading scene, and each test then lets six seconds of game
 * time pass before it looks at the managers. Records are written off the frame, so
 * DataUtilities::Flush() has to come before a check for their files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>
#include <sstream>
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/app/GameLoader.h"
#include "framework/app/GameManager.h"
#include "framework/data/DataUtilities.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/settings/GameSettingDataManager.h"
#include "gamecore/GameCoreDataManager.h"
#include "gamecore/GameCoreManager.h"
#include "gameplay/LevelBot.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/main/MainManager.h"
#include "gameplay/main/ScreenInterfaces.h"
#include "platform/ads/LocalConsentStore.h"
#include "scenes/GameScenes.h"
#include "support/TestWorld.h"
#include "uiframework/UiManager.h"

namespace {
using GameFlows::Main::MainManager;
using MyManager::GameUI::UiManager;

// The program's two scenes on a world stepped by hand, from an empty data folder.
class ScenesTest : public WorldTest {
  protected:
    void SetUp() override {
        // The consent answer is held for the whole process, so an earlier test's answer is cleared
        // first. The new one is stored before the scene loads, so that start-up already finds it.
        WorldTest::SetUp();
        // A player who has consented: a declined consent collects no analytics at all.
        platform::ads::LocalConsentStore::ResetRun();
        platform::ads::LocalConsentStore::Store(platform::ads::LocalConsentStore::Answer::Personalised,
                                                false);
        GameScenes::Register(*world);
        world->LoadScene(GameScenes::kLoadingIndex);
    }
    void TearDown() override {
        WorldTest::TearDown();
        platform::ads::LocalConsentStore::ResetRun();
    }
    bool InMainScene() const {
        return world->activeScene() && world->activeScene()->name() == GameScenes::kMain;
    }
    std::string Record(const char* name) const { return dataDir + "/" + name + ".data"; }
};

TEST_F(ScenesTest, TheLoadingSceneLeadsToTheStartedMainSceneWithTheHomeScreenOpen) {
    engine::LogCapture log;
    // The loader must be there and shown before the test has stepped a single frame.
    ASSERT_NE(GameLoader::Instance(), nullptr);
    EXPECT_TRUE(GameLoader::Instance()->IsShown());
    // Long enough for the load, the change of scene and the fade-out; the checks below do not wait
    // any further.
    Seconds(6);
    ASSERT_TRUE(InMainScene());
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(GameManager::Instance()->IsInitialized());
    ASSERT_NE(MainManager::Instance(), nullptr);
    EXPECT_TRUE(MainManager::Instance()->IsInitialized());
    EXPECT_TRUE(GameCoreDataManager::Instance()->IsInitialized());
    EXPECT_TRUE(GameCoreManager::Instance()->IsInitialized());
    EXPECT_TRUE(Gameplays::Zorvik::GameplayController::Instance()->IsInitialized());
    EXPECT_NE(MainManager::Instance()->MainCamera(), nullptr);
    EXPECT_NE(MainManager::Instance()->UiOtherQuickNotification(), nullptr);
    EXPECT_FALSE(GameLoader::Instance()->IsShown()) << "the loading screen fades out once allowed";

    UiManager* ui = UiManager::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->IsInitialized());
    // The home screen is looked up by its interface; AsPanel turns that into the panel pointer
    // that can be compared with the current one.
    auto* home = UiManager::AsPanel(ui->GetPanelAs<GameFlows::Main::IUiMainPanel>());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(ui->GetCurrentActivityPanel(), home);
    // Waits for the pending writes, without which the files might not be there yet.
    MyManager::DataSystem::DataUtilities::Flush();
    for (const char* name : {"GameSettingData", "GameRemoteData", "GameRemoteAdConfig", "GameCoreData"})
        EXPECT_TRUE(std::filesystem::exists(Record(name))) << name;
    EXPECT_FALSE(log.Contains(engine::LogLevel::Exception, ""));
}

// The start has already written these records, so they are deleted first: a file found at the end
// can only come from the closing. The Flush before the removal matters, as a write still pending
// could otherwise put a file back and let the test pass wrongly.
TEST_F(ScenesTest, ClosingTheWindowSavesThePlayerRecord) {
    Seconds(6);
    ASSERT_TRUE(MainManager::Instance() && MainManager::Instance()->IsInitialized());
    MyManager::DataSystem::DataUtilities::Flush();
    for (const char* name : {"GameSettingData", "GameRemoteData", "GameRemoteAdConfig", "GameCoreData"})
        std::filesystem::remove(Record(name));
    // Focus is lost before the quit, as when a window closes; the test asks only that the two
    // together write the records.
    world->SetFocus(false);
    world->Quit();
    // Written off the frame; the program waits for them before it ends.
    MyManager::DataSystem::DataUtilities::Flush();
    for (const char* name : {"GameSettingData", "GameRemoteData", "GameRemoteAdConfig", "GameCoreData"})
        EXPECT_TRUE(std::filesystem::exists(Record(name))) << name;
}

// The whole game on its real scenes and local services: level 1 played through taps leaves the
// start-up events and "level_status" as well-formed lines in analytics.jsonl.
TEST_F(ScenesTest, APlayedLevelReachesTheAnalyticsFile) {
    engine::LogCapture log;
    Seconds(6);
    MainManager* main = MainManager::Instance();
    ASSERT_TRUE(main && main->IsInitialized());
    // The level is created directly through MainManager, without a tap on the home screen; the log
    // line checked at the end shows it to be level 1.
    main->CreateLevelAtPlayPanel(MyManager::Gameplay::GameplayType::Normal, -1, -1);
    Seconds(2);
    ASSERT_TRUE(main->IsPlaying());
    auto* controller = Gameplays::Zorvik::GameplayController::Instance();
    gameplay_test::LevelBot bot(*world, *main, *controller, *main->MainCamera(), 1.0 / 60.0);
    EXPECT_EQ(bot.Play(), gameplay_test::LevelBot::Outcome::Won);
    // Leaves time for the end of the level to be reported before the file is read.
    Seconds(3);

    auto text = engine::Files::ReadAll(dataDir + "/analytics.jsonl");
    ASSERT_TRUE(text.has_value());
    std::istringstream lines(*text);
    std::string line;
    std::vector<std::string> actions;
    bool opening = false;
    while (std::getline(lines, line)) {
        // Each line has to be a JSON document of its own. Parsing does not throw, so a broken line
        // comes back discarded and is printed by the assertion.
        auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        const std::string name = j.value("name", "");
        if (name == "fs_total_session_1") opening = true;
        if (name == "level_status") actions.push_back(j["parameters"].value("action_type", ""));
    }
    EXPECT_TRUE(opening);
    // The actions are kept in file order and compared as a whole, so a missing, repeated or
    // swapped event fails: "_start", "_start", "_end" would not match.
    EXPECT_EQ(actions, (std::vector<std::string>{"_start", "_end"}));
    // The log shows what was sent.
    EXPECT_TRUE(
        log.Contains("LogEvent: event_Name: level_status\nparameters: action_type: _start, level: 1, "
                     "number_time_play: 1"));
    // The file check reads only action_type, so the win itself is confirmed here from the log.
    EXPECT_TRUE(log.Contains("result: _win"));
}

}  // namespace
