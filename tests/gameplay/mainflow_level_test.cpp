/*
 * Plays levels through the whole main flow, from start-up to the win, lose, pause and rating
 * screens and back home. A test runs StartUp, writes the level files it needs, requests a level,
 * taps tiles and lets time pass, then checks the top panel, the flow's flags, the saved progress
 * and the reported events. StartUp has to come first, because the player record and the
 * controllers are not initialised before it. Level files are numbered from 1 while level indices
 * start at 0, so file 1 is index 0.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "MainFlowFixture.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "framework/data/DataUtilities.h"
#include "framework/remote/GameRemoteData.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreData.h"

using namespace mainflow_test;
using MyManager::Gameplay::LoseReason;
using MyManager::GameSetting::GameSettingData;

namespace {

class MainFlowLevelTest : public MainFlowTest {
  protected:
    // The pointer is used unchecked, so call this only after StartUp.
    MyManager::Gameplay::GameplayDataAbstract& Progress() { return *main->GetGameplayData(Type::Normal); }

    // Asks for a normal level as the home screen's play button does, and waits for the board.
    void RequestLevel(int index = -1, int fakeIndex = -1) {
        // -1 leaves the choice to the saved progress: a fresh record gives index 0, and after the
        // first win the same call gives index 1.
        main->CreateLevelAtPlayPanel(Type::Normal, index, fakeIndex);
        Frames(40);
    }
    // Seven different tiles into the tray of a 21-tile row: the tray fills and the level is lost.
    void FillTheTray() {
        std::vector<int> types;
        // i % 7 gives tiles 0 to 6 seven different types, so no triple can clear while they fill
        // the tray. Over 21 tiles each type still occurs three times.
        for (int i = 0; i < 21; ++i)
            types.push_back(i % 7);
        ArrangeTypes(types);
        for (size_t i = 0; i < 7; ++i)
            TapTile(i);
        // Leaves time for the tiles to land and for the lose screen to open.
        Seconds(2);
    }
    std::string CoreRecord() const { return dataDir + "/GameCoreData.data"; }
};

TEST_F(MainFlowLevelTest, StartUpWaitsForTheApplicationThenStartsTheGameInOrder) {
    struct AtHome {
        // Each flag starts at the opposite of the value expected later, so a flag that onOpen
        // never set fails its check.
        bool opened = false, core = false, controller = false, uiStarted = false, flowInitialised = true;
    } atHome;
    // Takes the readings at the moment the home screen opens, since the order of start-up can no
    // longer be seen once it has finished.
    home->onOpen = [&] {
        atHome.opened = true;
        atHome.core = GameCoreManager::Instance()->IsInitialized();
        atHome.controller = controller->IsInitialized();
        atHome.uiStarted = ui->IsInitialized();
        atHome.flowInitialised = main->IsInitialized();
    };
    Frames(1);
    EXPECT_FALSE(gm->IsInitialized());
    EXPECT_FALSE(GameCoreDataManager::Instance()->IsInitialized()) << "the player record waits for start-up";
    EXPECT_TRUE(GameManager::CallLoad()) << "the main scene starts the application when nothing has";

    StartUp();
    EXPECT_TRUE(atHome.opened);
    EXPECT_TRUE(atHome.core);
    EXPECT_TRUE(atHome.controller);
    EXPECT_TRUE(atHome.uiStarted);
    EXPECT_FALSE(atHome.flowInitialised) << "the flow is marked initialised after the home screen opens";
    EXPECT_EQ(Top(), home);
    // Flushing first puts a save that is still pending on disk before the file is looked for.
    MyManager::DataSystem::DataUtilities::Flush();
    EXPECT_TRUE(std::filesystem::exists(CoreRecord()));
    EXPECT_EQ(GameSettingData::Game_PlayLevel(), 1) << "a fresh record plays level 1";
    EXPECT_FALSE(Events("fs_total_session_1").empty());
    // The property may be one of several sent, so the whole list is searched for the pair.
    bool sawProperty = false;
    for (const auto& [name, value] : cloud->userProperties)
        sawProperty = sawProperty || (name == "unlock_level" && value == "1");
    EXPECT_TRUE(sawProperty);
}

TEST_F(MainFlowLevelTest, ALevelPlayedThroughTheFlowToAWinRecordsAndShowsTheWinScreen) {
    StartUp();
    // Three tiles make one triple, so clearing it wins the level.
    WriteLevel(1, RowLevel(3));
    RequestLevel();
    ASSERT_EQ(Top(), play);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_EQ(main->LevelIndex(), 0);
    EXPECT_EQ(main->FakeLevelIndex(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Pending writes are finished before the record is removed. Otherwise a late one could bring
    // the file back and the check after the win would prove nothing.
    MyManager::DataSystem::DataUtilities::Flush();
    std::filesystem::remove(CoreRecord());

    for (size_t i = 0; i < 3; ++i)
        TapTile(i);
    // Covers the flight of the last tile, the clearing of the triple and the opening of the win
    // screen.
    Seconds(2);

    EXPECT_TRUE(main->IsEnded());
    EXPECT_FALSE(main->IsPlaying());
    EXPECT_EQ(Top(), win);
    EXPECT_EQ(win->setups, 1);
    const auto& result = main->GameplayController()->GameplayEndGameResult();
    EXPECT_TRUE(result.isWinGame);
    EXPECT_TRUE(result.unlockNewLevel);
    EXPECT_EQ(Progress().HighestLevelIndex(), 1);
    // The level number is counted from 1 and the index from 0, hence the + 1.
    EXPECT_EQ(GameSettingData::Game_PlayLevel(), Progress().fakeLevelIndex + 1);
    EXPECT_EQ(ChestData::Instance()->levelChest_Amount, 1);
    MyManager::DataSystem::DataUtilities::Flush();
    EXPECT_TRUE(std::filesystem::exists(CoreRecord())) << "the end of a level saves the player record";

    // One start and one end are expected, so a step reported twice fails here.
    auto levels = Events("level_status");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(Param(levels[0], "action_type"), "_start");
    EXPECT_EQ(Param(levels[0], "level"), "1");
    EXPECT_EQ(Param(levels[1], "action_type"), "_end");
    EXPECT_EQ(Param(levels[1], "result"), "_win");
    // "<absent>" stands for a parameter that the event does not carry: a win has no lose reason.
    EXPECT_EQ(Param(levels[1], "lose_reason"), "<absent>");
    EXPECT_FALSE(Events("fs_level_win_1").empty());

    // Next level from the win screen, then home.
    WriteLevel(2, RowLevel(3));
    RequestLevel(-1, -1);
    EXPECT_EQ(Top(), play);
    EXPECT_EQ(main->LevelIndex(), 1);
    // ClearGame runs as part of the panel switch and takes the level down, which leaves type None
    // and no gameplay controller.
    ui->SwitchPanel(home, [this] { main->ClearGame(); });
    Frames(2);
    EXPECT_EQ(Top(), home);
    EXPECT_EQ(main->GameplayType(), Type::None);
    EXPECT_EQ(main->GameplayController(), nullptr);
    EXPECT_FALSE(main->IsCreated());
}

TEST_F(MainFlowLevelTest, AFullTrayLosesShowsTheLoseScreenAndARetryPlaysTheSameLevel) {
    StartUp();
    WriteLevel(1, RowLevel(21));
    RequestLevel();
    FillTheTray();
    EXPECT_EQ(Top(), lose);
    EXPECT_EQ(lose->setups, 1);
    EXPECT_TRUE(main->IsEnded());
    const auto& result = main->GameplayController()->GameplayEndGameResult();
    EXPECT_FALSE(result.isWinGame);
    EXPECT_EQ(result.loseReason, LoseReason::NoSpace);
    // A loss leaves the progress where it was, so the same level is still the next one.
    EXPECT_EQ(Progress().HighestLevelIndex(), 0);
    auto levels = Events("level_status");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(Param(levels[1], "result"), "_lose");
    EXPECT_EQ(Param(levels[1], "lose_reason"), "_full");

    // Revive puts the tray back on the board and plays on.
    main->Revive(true);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_FALSE(main->IsEnded());
    levels = Events("level_status");
    // The revive adds an event of its own after the start and the end, and repeats the reason of
    // the loss it undoes.
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(Param(levels[2], "action_name"), "_revive");
    EXPECT_EQ(Param(levels[2], "revive_reason"), "_full");
    EXPECT_EQ(Param(levels[2], "revive_type"), "_coin");

    // Lose again once the tiles are back on the board, and replay from the lose screen.
    Seconds(2);
    FillTheTray();
    ASSERT_TRUE(main->IsEnded());
    // Passing the current indices asks for this very level instead of letting the progress choose.
    RequestLevel(main->LevelIndex(), main->FakeLevelIndex());
    EXPECT_EQ(Top(), play);
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_EQ(main->LevelIndex(), 0);
}

TEST_F(MainFlowLevelTest, PauseStopsTimeResumeRestartsItAndLeavingCountsALoss) {
    StartUp();
    WriteLevel(1, RowLevel(21));
    RequestLevel();
    // The pause is set from inside the panel switch, as the screens do it. The switch still
    // completes in the next frames although the time scale is then 0.
    ui->SwitchPanel(pause, [this] { main->PauseGame(); });
    Frames(2);
    EXPECT_EQ(Top(), pause);
    EXPECT_TRUE(main->IsPausing());
    EXPECT_TRUE(main->IsPlaying()) << "a paused level is still playing";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);

    ui->SwitchPanel(play, [this] { main->ResumeGame(); });
    Frames(2);
    EXPECT_FALSE(main->IsPausing());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // A picked tile shows that the board takes input again, which the flags alone would not prove.
    TapTile(0);
    Frames(2);
    EXPECT_EQ(level->tileScrs_Pickedups.size(), 1u);

    // Read beforehand, so the check is on the difference and not on a total.
    const int losses = Progress().loseTimeCount;
    main->BreakGame();
    EXPECT_EQ(Progress().loseTimeCount, losses + 1);
    auto levels = Events("level_status");
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(Param(levels.back(), "action_name"), "_break");
    EXPECT_EQ(Param(levels.back(), "level"), "1");
}

TEST_F(MainFlowLevelTest, ALevelThatCannotBeBuiltIsNeverStartedAndTheFlowGoesBackHome) {
    StartUp();
    engine::LogCapture log;
    // Declared before the subscription and therefore destroyed after it, so the callback cannot
    // write to a dead counter.
    int failures = 0;
    auto sub = MainManager::OnLevelNotCreated.Subscribe([&failures] { ++failures; });
    // No file for level 1; then a damaged one.
    for (const char* text : {"", "{\"Layers\": 7"}) {
        SCOPED_TRACE(text);
        if (*text) WriteLevel(1, text);
        RequestLevel();
        Frames(4);
        EXPECT_FALSE(main->IsCreated());
        EXPECT_FALSE(main->IsPlaying());
        EXPECT_EQ(main->GameplayType(), Type::None);
        EXPECT_TRUE(home->Active());
        EXPECT_FALSE(play->Active());
        // The home screen is active again underneath, with the notice on top of it.
        EXPECT_EQ(Top(), notice);
        EXPECT_EQ(notice->title, MainManager::levelIsLock_TitleText);
        EXPECT_EQ(notice->message, MainManager::levelIsUnavailable_MessText);
        // Closed so that the next round starts from the home screen.
        ui->ClosePanel(notice);
        Frames(2);
        EXPECT_EQ(Top(), home);
    }
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, MainManager::kLogLevelNotCreated));
    EXPECT_TRUE(Events("level_status").empty()) << "nothing started, nothing reported";
}

TEST_F(MainFlowLevelTest, RequestsDuringATransitionAreDropped) {
    StartUp();
    WriteLevel(1, RowLevel(3));
    // The lock stands in for a running transition. The same request succeeds once it is off, so
    // the lock alone stopped the first one.
    ui->SetLock(true);
    RequestLevel();
    EXPECT_EQ(Top(), home);
    EXPECT_FALSE(main->IsCreated());
    ui->SetLock(false);
    RequestLevel();
    EXPECT_EQ(Top(), play);
}

TEST_F(MainFlowLevelTest, PastTheLastLevelARandomLevelIsPlayed) {
    StartUp();
    // Writes a file for each level the random choice can give: numbers minLevelRandom + 1 to the
    // total are the indices minLevelRandom to the total - 1.
    for (int number = Gameplays::Zorvik::GameplayController::minLevelRandom + 1;
         number <= Gameplays::Zorvik::GameplayController::kTotalLevelCurrentSet; ++number)
        WriteLevel(number, RowLevel(3));
    // Indices end at the total - 1, so this value means that the last level has been won.
    Progress().HighestLevelIndex(Gameplays::Zorvik::GameplayController::kTotalLevelCurrentSet);
    Progress().fakeLevelIndex = 900;
    RequestLevel();
    EXPECT_TRUE(Progress().isCompletedAllLevel);
    EXPECT_GE(main->LevelIndex(), Gameplays::Zorvik::GameplayController::minLevelRandom);
    EXPECT_LT(main->LevelIndex(), Gameplays::Zorvik::GameplayController::kTotalLevelCurrentSet);
    // The fake index stays at 900 whichever level is drawn, so the two indices must not be mixed
    // up.
    EXPECT_EQ(main->FakeLevelIndex(), 900);
    EXPECT_TRUE(main->IsPlaying());
}

TEST_F(MainFlowLevelTest, WinningLevelThirteenAsksForARatingBeforeTheWinScreen) {
    StartUp();
    ASSERT_LT(GameSettingData::Rate_Value(), 0) << "the player has not rated";
    WriteLevel(13, RowLevel(3));
    // Index 12 is level 13, the file written above.
    RequestLevel(12, 12);
    for (size_t i = 0; i < 3; ++i)
        TapTile(i);
    Seconds(2);
    ASSERT_TRUE(main->IsEnded());
    EXPECT_EQ(Top(), rate);
    // The win screen is already set up but not active; it waits behind the rating screen.
    EXPECT_EQ(win->setups, 1);
    EXPECT_FALSE(win->Active());
    // Checked before the call, because leave is what brings up the win screen and it has to be
    // set.
    ASSERT_TRUE(rate->leave);
    rate->leave();
    Frames(2);
    EXPECT_EQ(Top(), win);
    EXPECT_FALSE(rate->Active());
}

TEST_F(MainFlowLevelTest, RegainingFocusDuringPlayOpensThePauseScreenWhenAsked) {
    StartUp();
    WriteLevel(1, RowLevel(21));
    RequestLevel();
    // Losing and regaining focus is what triggers the pause, so both calls are needed.
    world->SetFocus(false);
    world->SetFocus(true);
    Frames(2);
    EXPECT_EQ(Top(), play) << "off unless the preference asks for it";
    EXPECT_FALSE(main->IsPausing());

    engine::PlayerPrefs::SetInt(MainManager::kFocusPausePref, 1);
    world->SetFocus(false);
    world->SetFocus(true);
    Frames(2);
    EXPECT_EQ(Top(), pause);
    EXPECT_TRUE(main->IsPausing());
}

TEST_F(MainFlowLevelTest, DailyRequestWithoutALevelGivesTheLockNotice) {
    StartUp();
    main->CreateDailyChallengeLevelAtPlay("", std::chrono::year{2026} / 3 / 10);
    Frames(2);
    EXPECT_EQ(Top(), notice);
    // Compared with literal text, so a change to the wording of the notice fails here.
    EXPECT_EQ(notice->title, "Lock");
    EXPECT_EQ(notice->message, "This level is unavailable!\nPlease try again!");
    EXPECT_FALSE(main->IsCreated());
}

TEST_F(MainFlowLevelTest, PressesOnTheInterfaceNeverReachTheBoard) {
    StartUp();
    WriteLevel(1, RowLevel(3));
    RequestLevel();
    engine::ui::Canvas* canvas = engine::ui::UiBuilder::CreateCanvas("Cover Canvas", 100);
    // The image is large enough to lie over the tile, so the tap lands on the interface first.
    engine::ui::Image* cover = engine::ui::UiBuilder::CreateImage("Cover", canvas->transform(), nullptr,
                                                                  engine::Color::White(), {4000, 4000});
    TapTile(0);
    Frames(2);
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
    // With the cover hidden the same tap picks the tile, which shows that nothing else had blocked
    // it.
    cover->gameObject().SetActive(false);
    TapTile(0);
    Frames(2);
    EXPECT_EQ(level->tileScrs_Pickedups.size(), 1u);
}

}  // namespace
