/*
 * Checks the controller's saved record and end-of-level result by winning, losing and clearing
 * small levels. The helpers write a level file, start it with known types and play it to an end;
 * the tests then read the result and the progress kept in the core's shared record. That record
 * outlives a single level, so several tests play a chain of levels and their order matters. Other
 * tests cover start-up, daily levels, booster counts and the ad timer.
 */
#include "GameplayFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "framework/app/GameManager.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/settings/GameSettingDataManager.h"
#include "gamecore/GameCoreAPI.h"
#include "monetisation/ads/AdsManager.h"

using namespace gameplay_test;
using Gameplays::Zorvik::GameplayController;
using Gameplays::Zorvik::GameplayData;
using MyManager::Gameplay::GameplayLevelStatus;
using MyManager::Gameplay::GameplayType;
using MyManager::Gameplay::LoseReason;

namespace {
// The flight of 48 frames, then the clearing of the triple: 65 frames in all.
constexpr int kClearFrames = 48 + 1 + 16;
// A won level's result screen comes 0.5 s after the fireworks start.
constexpr int kWinScreenFrames = 32 + 1;

class ControllerTest : public GameplayTest {
  protected:
    GameplayData& Data() { return *core->gameplayData; }
    // Files are numbered from 1 and indices from 0, so index 0 writes level 1. A negative fake
    // means the same value as index.
    void StartLevel(int index, int fake = -1) {
        WriteLevel(index + 1, LevelText({{"111111"}}, 2));
        ASSERT_TRUE(main->CreateLevel(GameplayType::Normal, index, fake < 0 ? index : fake));
        main->StartGame();
        // Types are set after the start so that tapping tiles 0 to 5 in order makes two triples.
        ArrangeTypes({0, 0, 0, 1, 1, 1});
    }
    void WinLevel(int index, int fake = -1) {
        StartLevel(index, fake);
        for (int i = 0; i < 6; ++i)
            Tap(Tile(static_cast<size_t>(i)));
        // 99 frames: the last triple lands and clears, then the result screen is waited for.
        // Clearing the level earlier would cut the win short.
        Frames(kClearFrames + 1 + kWinScreenFrames);
        ASSERT_TRUE(main->IsEnded());
        main->ClearLevel();
    }
    // Ends the level directly instead of filling the tray, and gives the loss one frame to finish
    // before clearing.
    void LoseLevel(int index) {
        StartLevel(index);
        controller->LoseGame(LoseReason::NoSpace);
        Frames(1);
        main->ClearLevel();
    }
};
}  // namespace

TEST_F(ControllerTest, FirstStartMakesTheRecord) {
    EXPECT_EQ(controller->TotalLevel(), 738);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameplayNormal_LevelMode"), 1);
    ASSERT_TRUE(core->gameplayData);
    EXPECT_EQ(controller->GameplayDataAbstract(), core->gameplayData.get());
    EXPECT_EQ(GameplayData::Instance(), core->gameplayData.get());
    EXPECT_EQ(controller->GetGameplayData<GameplayData>(), core->gameplayData.get());
    auto& list = Data().gameplayLevelDatas;
    // One entry more than there are levels, so an index of 738 after the last level still has a
    // place.
    ASSERT_EQ(list.size(), 739u);
    EXPECT_EQ(list[0].status, GameplayLevelStatus::Unlock);
    for (size_t i = 1; i < list.size(); ++i)
        ASSERT_EQ(list[i].status, GameplayLevelStatus::Lock);
    EXPECT_EQ(Data().fakeLevelIndex, 0);
    EXPECT_EQ(Data().LevelIndex(), 0);
    EXPECT_TRUE(Data().isNewGameplay);
    EXPECT_FALSE(controller->gameObject().activeSelf());
}

// The ten saved entries grow to 739 without losing what they hold, and the flag for all levels
// completed is dropped. The pointer stays the same, so the record is changed in place.
TEST_F(ControllerTest, AnExistingRecordIsKeptAndGrownToTheLevelCount) {
    auto saved = std::make_shared<GameplayData>();
    saved->LevelIndex(12);
    saved->HighestLevelIndex(15);
    saved->isCompletedAllLevel = true;
    saved->gameplayLevelDatas.resize(10);
    saved->gameplayLevelDatas[3].Status(GameplayLevelStatus::Completed);
    core->gameplayData = saved;
    controller->LateStart();
    EXPECT_EQ(core->gameplayData, saved);
    EXPECT_EQ(saved->gameplayLevelDatas.size(), 739u);
    EXPECT_FALSE(saved->isCompletedAllLevel);
    EXPECT_EQ(saved->gameplayLevelDatas[3].status, GameplayLevelStatus::Completed);
    EXPECT_EQ(saved->LevelIndex(), 12);
}

// A record exists here but its level index was never assigned, which counts as having no record.
TEST_F(ControllerTest, ARecordWhoseLevelIndexWasNeverSetIsReplaced) {
    auto blank = std::make_shared<GameplayData>();
    core->gameplayData = blank;
    controller->LateStart();
    EXPECT_NE(core->gameplayData, blank);
    EXPECT_TRUE(core->gameplayData->levelIndex.IsInitialized());
}

TEST_F(ControllerTest, TestModeOpensEveryLevelInTestBuildsOnly) {
    GameManager::SetEnableTestMode(true);
    // Without a record, start-up has to build a new one, and that is where the switch takes
    // effect.
    core->gameplayData.reset();
    controller->LateStart();
    // Switched off before the checks, so the global setting does not leak into later tests.
    GameManager::SetEnableTestMode(false);
    // The authors' switch exists in test-mode builds only.
#ifdef ZORVIK_TEST_MODE
    const int expected = 738;
#else
    const int expected = 0;
#endif
    EXPECT_EQ(Data().fakeLevelIndex, expected);
    EXPECT_EQ(Data().HighestLevelIndex(), expected);
    EXPECT_EQ(Data().LevelIndex(), expected);
}

// The level index, the highest index and the fake index all go from 0 to 1, and the finished level
// gets its status, percent and counts. A normal win pays 10 coins.
TEST_F(ControllerTest, FirstWinOfLevelOneMovesEverythingOn) {
    WinLevel(0);
    const auto& r = controller->GameplayEndGameResult();
    EXPECT_TRUE(r.isWinGame);
    EXPECT_EQ(r.gameplayType, GameplayType::Normal);
    EXPECT_TRUE(r.unlockNewLevel);
    EXPECT_FALSE(r.isRestartGame);
    EXPECT_FALSE(r.isRandomGame);
    EXPECT_FLOAT_EQ(r.percent, 100);
    EXPECT_EQ(r.loseReason, LoseReason::None);
    EXPECT_GT(r.time, 0);
    EXPECT_EQ(Data().LevelIndex(), 1);
    EXPECT_EQ(Data().HighestLevelIndex(), 1);
    EXPECT_EQ(Data().fakeLevelIndex, 1);
    EXPECT_EQ(Data().winTimeCount, 1);
    EXPECT_EQ(Data().gameplayLevelDatas[0].status, GameplayLevelStatus::Completed);
    EXPECT_FLOAT_EQ(Data().gameplayLevelDatas[0].percent, 100);
    EXPECT_EQ(Data().gameplayLevelDatas[0].winTimeCount, 1);
    EXPECT_EQ(Data().gameplayLevelDatas[0].playTimeCount, 1);
    EXPECT_EQ(static_cast<int>(GameCoreAPI::CoinPerGame), 10);
}

// After levels 1 and 2 are won, level 1 is replayed. The current index falls back to 1, the one
// after the replayed level, while the highest index and the fake index keep their 2.
TEST_F(ControllerTest, WinningAnEarlierLevelIsARestart) {
    WinLevel(0);
    WinLevel(1);
    WinLevel(0, 0);
    const auto& r = controller->GameplayEndGameResult();
    EXPECT_TRUE(r.isRestartGame);
    EXPECT_FALSE(r.unlockNewLevel);
    EXPECT_EQ(Data().LevelIndex(), 1);
    EXPECT_EQ(Data().HighestLevelIndex(), 2);
    EXPECT_EQ(Data().fakeLevelIndex, 2);
    EXPECT_EQ(Data().gameplayLevelDatas[0].winTimeCount, 2);
}

TEST_F(ControllerTest, LosingNeverLowersACompletedLevel) {
    WinLevel(0);
    LoseLevel(0);
    EXPECT_EQ(Data().gameplayLevelDatas[0].status, GameplayLevelStatus::Completed);
    EXPECT_FLOAT_EQ(Data().gameplayLevelDatas[0].percent, 100);
    // Checked before the second loss, which would make it 2.
    EXPECT_EQ(Data().loseTimeCount, 1);
    // Index 5 lies beyond the highest level reached so far. Playing it, even without a win,
    // unlocks it and raises the highest index to 5.
    LoseLevel(5);
    EXPECT_EQ(Data().gameplayLevelDatas[5].status, GameplayLevelStatus::Unlock);
    EXPECT_EQ(Data().HighestLevelIndex(), 5);
    EXPECT_FALSE(controller->GameplayEndGameResult().isWinGame);
    EXPECT_EQ(controller->GameplayEndGameResult().star, 0);
}

TEST_F(ControllerTest, OnlyTheFirstEndOfALevelCounts) {
    StartLevel(0);
    controller->LoseGame(LoseReason::NoSpace);
    // A copy, not a reference, so a later end that overwrote the result would show up in the time
    // comparison.
    const auto first = controller->GameplayEndGameResult();
    controller->LoseGame(LoseReason::TimeOut);
    controller->WinGame();
    // The ending is finished by now, so the next call tests the ended state, while the two above
    // tested the ending state within the same frame.
    Frames(1);
    controller->LoseGame(LoseReason::TimeOut);
    EXPECT_EQ(controller->GameplayEndGameResult().loseReason, LoseReason::NoSpace);
    EXPECT_EQ(controller->GameplayEndGameResult().time, first.time);
    EXPECT_EQ(Data().loseTimeCount, 1);
    EXPECT_EQ(Data().winTimeCount, 0);
}

// The counts live in the controller during the level and are copied into the result when it ends.
// The result still has them at that point; clearing then resets the controller's own counts for
// the next level.
TEST_F(ControllerTest, BoosterUsesAreCountedPerLevelAndReported) {
    StartLevel(0);
    Tap(Tile(3));
    controller->Undo();
    controller->Shuffle();
    controller->Shuffle();
    controller->Hint();
    EXPECT_EQ(controller->Item_Undo(), 1);
    EXPECT_EQ(controller->Item_Shuffle(), 2);
    EXPECT_EQ(controller->Item_Hint(), 1);
    controller->LoseGame(LoseReason::NoSpace);
    EXPECT_EQ(controller->GameplayEndGameResult().item_Undo, 1);
    EXPECT_EQ(controller->GameplayEndGameResult().item_Shuffle, 2);
    EXPECT_EQ(controller->GameplayEndGameResult().item_Hint, 1);
    Frames(1);
    main->ClearLevel();
    EXPECT_EQ(controller->Item_Undo(), 0);
    StartLevel(1);
    EXPECT_EQ(controller->Item_Hint(), 0);
    EXPECT_EQ(controller->Item_Shuffle(), 0);
}

TEST_F(ControllerTest, BoostersAreRefusedBeforeStartUp) {
    // This second controller shares the level but has not been through LateStart, unlike the
    // fixture's. The board is playable, so a refusal can only come from the controller's own
    // state.
    auto* fresh = world->CreateGameObject("Other")->AddComponent<GameplayController>();
    fresh->levelController = level;
    StartLevel(0);
    EXPECT_FALSE(fresh->CanUndo());
    EXPECT_FALSE(fresh->CanHint());
    EXPECT_FALSE(fresh->CanShuffle());
    fresh->Hint();
    // Hint is called without asking CanHint first: it must refuse by itself, moving no tile and
    // counting no use.
    EXPECT_TRUE(level->tileScrs_Pickedups.empty());
    EXPECT_EQ(fresh->Item_Hint(), 0);
}

// March has 31 days and the 7th is entry 6. The play is counted once the level has started, before
// any tile is tapped.
TEST_F(ControllerTest, DailyChallengeCountsPlaysAndKnowsAReplay) {
    const std::chrono::year_month_day date{std::chrono::year{2024}, std::chrono::month{3},
                                           std::chrono::day{7}};
    ASSERT_TRUE(main->CreateDailyChallengeLevel(LevelText({{"111"}}, 1), date));
    main->StartGame();
    MonthData* month = daily->GetMonthData(date);
    EXPECT_EQ(month->dayDatas.size(), 31u);
    EXPECT_EQ(month->dayDatas[6].playCount, 1);
    // Marks the day as already won while the level runs, so the win that follows must be reported
    // as a replay.
    month->dayDatas[6].dayStatus = DayStatus::Success;
    for (int i = 0; i < 3; ++i)
        Tap(Tile(static_cast<size_t>(i)));
    Frames(kClearFrames + 1);
    const auto& r = controller->GameplayEndGameResult();
    EXPECT_TRUE(r.isWinGame);
    EXPECT_EQ(r.gameplayType, GameplayType::DailyChallenged);
    EXPECT_TRUE(r.isRestartGame);
    EXPECT_EQ(r.levelIndex, 0);
    // Twice the 10 coins of a normal win.
    EXPECT_EQ(static_cast<int>(GameCoreAPI::CoinPerGame), 20);
    // The normal progress is not touched.
    EXPECT_EQ(Data().winTimeCount, 0);
    EXPECT_EQ(Data().gameplayLevelDatas[0].playTimeCount, 0);
}

TEST_F(ControllerTest, AdTickRunsOnlyWhileTheLevelClockRuns) {
    // The in-level tick is on from level 1 with a long interval, so no ad comes up here.
    auto* settings = world->CreateGameObject("GameSettingDataManager")
                         ->AddComponent<MyManager::GameSetting::GameSettingDataManager>();
    auto* remote = world->CreateGameObject("GameRemoteDataManager")
                       ->AddComponent<MyManager::GameRemote::GameRemoteDataManager>();
    // Both managers must be ready before the ad settings are changed and the level starts.
    ASSERT_TRUE(settings->TStart().IsCompleted());
    ASSERT_TRUE(remote->TStart().IsCompleted());
    MyManager::GameRemote::GameRemoteAdConfig::Instance()->levelInterInGame = 0;
    MyManager::GameRemote::GameRemoteAdConfig::Instance()->interInGame = 1000;
    // The setting above asks for level index 0 or more; an index of 1 clears it.
    Data().HighestLevelIndex(1);
    auto* ads = Orvane::MonetSystem::AdsManager::Instance();
    StartLevel(0);
    Frames(10);
    // The time per frame is measured over ten frames and not written in, so the later checks do
    // not depend on the step size.
    const float perFrame = ads->timeInGame / 10;
    EXPECT_GT(perFrame, 0);
    main->PauseGame();
    Frames(10);
    // Ten paused frames add nothing: the total is still that of the first ten.
    EXPECT_NEAR(ads->timeInGame, 10 * perFrame, 1e-4);
    main->ResumeGame();
    Frames(5);
    // Ten frames before the pause plus five after it, and the five after the loss below must not
    // add to them.
    EXPECT_NEAR(ads->timeInGame, 15 * perFrame, 1e-4);
    controller->LoseGame(LoseReason::NoSpace);
    Frames(5);
    EXPECT_NEAR(ads->timeInGame, 15 * perFrame, 1e-4);
}

// 200 draws must stay within 300 to 737. The valid indices run from 0 to 737, so 738, the level
// count itself, is already out of range.
TEST_F(ControllerTest, RandomLevelsComeFromTheLaterLevels) {
    for (int i = 0; i < 200; ++i) {
        int r = controller->GetRandomLevelIndex();
        ASSERT_GE(r, 300);
        ASSERT_LT(r, 738);
    }
    EXPECT_TRUE(controller->IsAvaliableLevelIndex(0));
    EXPECT_TRUE(controller->IsAvaliableLevelIndex(737));
    EXPECT_FALSE(controller->IsAvaliableLevelIndex(738));
    EXPECT_FALSE(controller->IsAvaliableLevelIndex(-1));
}

// Clearing brings back the state after start-up, with the controller's object inactive, and
// empties the tile list, so tile pointers from the old level must not be used afterwards.
TEST_F(ControllerTest, ClearingHidesTheControllerAndTheBoard) {
    StartLevel(0);
    EXPECT_TRUE(controller->gameObject().activeSelf());
    main->ClearLevel();
    EXPECT_FALSE(controller->gameObject().activeSelf());
    EXPECT_TRUE(level->tileScrs.empty());
}
