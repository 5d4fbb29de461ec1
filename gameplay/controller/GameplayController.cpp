/*
 * Takes a level from its text to its result. Shipped and downloaded texts both go through
 * BuildLevel, and StartGame runs only after a build has succeeded. WinGame and LoseGame fill in
 * the result and the saved progress first and then hand over to the main manager through EndGame.
 * LateStart must have run before levels are looked up, since it sets the level count and the
 * progress record. The pauseTime flag holds back the ad tick outside of play.
 */
#include "gameplay/controller/GameplayController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "framework/app/GameManager.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gameplay/board/LevelStruct.h"
#include "gameplay/controller/GameplayLevelController.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsManager.h"

namespace Gameplays::Zorvik {
using GameFlows::Main::MainManager;
using Result = ::MyManager::Gameplay::GameplayEndGameResult;
using MyManager::Gameplay::GameplayLevelData;
using MyManager::Gameplay::GameplayLevelStatus;
using MyManager::Gameplay::LoseReason;
using Type = MyManager::Gameplay::GameplayType;

namespace {
// Null without a daily manager or for a date that is not in the calendar, such as 30 February, so
// callers must test the result. The month is requested before the day is looked up in it.
DayData* DayOf(std::chrono::year_month_day date) {
    auto* daily = DailyChallengeManager::Instance();
    if (!daily || !date.ok()) return nullptr;
    daily->GetMonthData(date);
    return daily->GetDayData(DailyChallengeManager::ToDateTime(date));
}
}  // namespace

void GameplayController::LateAwake() {
    // Month content is checked by the same parser as the shipped levels before a day offers it.
    DailyChallengeManager::SetLevelCheck([](const std::string& text) -> std::optional<std::string> {
        try {
            return LevelStruct::Parse(text).RefusalReason();
        } catch (const std::exception& e) {
            // A parse failure turns into a refusal text too, so the check has one form of answer:
            // a reason, or nothing for a playable level.
            return std::string(e.what());
        }
    });
}

// ---------------------------------------------------------------- start-up

void GameplayController::LateStart() {
    // The key is written just before it is read, so the current set's count of 738 is taken.
    // GetLevelAssetDir reads the same key, which keeps the level count and the folder in step.
    engine::PlayerPrefs::SetInt(kLevelModeKey, 1);
    totalLevel =
        engine::PlayerPrefs::GetInt(kLevelModeKey, 1) == 1 ? kTotalLevelCurrentSet : kTotalLevelOlderSet;
    GameCoreData* core = GameCoreData::Instance();
    gameplayData = core ? core->gameplayData : nullptr;
    if (!gameplayData || !gameplayData->levelIndex.IsInitialized()) {
        gameplayData = std::make_shared<GameplayData>();
        gameplayData->LevelIndex(0);
        gameplayData->HighestLevelIndex(0);
        // The new record is shared with the core data, not copied, so progress written here shows
        // there as well.
        if (core) core->gameplayData = gameplayData;
    }
    if (GameManager::EnableTestMode()) {
        gameplayData->fakeLevelIndex = totalLevel;
        gameplayData->HighestLevelIndex(totalLevel);
        gameplayData->LevelIndex(totalLevel);
    }
    auto& list = gameplayData->gameplayLevelDatas;
    // One entry more than there are levels, because a win on the last level moves LevelIndex one
    // past it: with 738 levels, index 738 needs entry 739. The list only grows here, and existing
    // entries keep their values. Growth means levels not yet played, so the completed flag is
    // dropped.
    if (static_cast<int>(list.size()) < totalLevel + 1) {
        list.resize(static_cast<size_t>(totalLevel + 1));
        gameplayData->isCompletedAllLevel = false;
    }
    list[0].Status(GameplayLevelStatus::Unlock);
    isInitialized = true;
    // Stays inactive until a level is created; ClearLevel returns it to this state.
    gameObject().SetActive(false);
}

// ---------------------------------------------------------------- levels

std::string GameplayController::GetLevelAssetDir(int index) {
    // The member buffer is refilled on each call and returned by copy. Index 0 in the current set
    // gives "Zorvik/levels 1New/Level 1".
    stringBuilder.clear();
    stringBuilder +=
        engine::PlayerPrefs::GetInt(kLevelModeKey, 1) == 1 ? kLevelFolderCurrent : kLevelFolderOlder;
    stringBuilder += GetLevelAssetName(index);
    return stringBuilder;
}

std::optional<std::string> GameplayController::GetLevelAsset(int index) {
    return engine::Resources::LoadTextAsset(GetLevelAssetDir(index));
}

std::string GameplayController::GetLevelAssetName(int index) const {
    return "Level " + std::to_string(index + 1);
}

bool GameplayController::IsAvaliableLevelIndex(int index) const {
    return index >= 0 && index < totalLevel;
}

int GameplayController::GetRandomLevelIndex() const {
    return engine::Random::Range(minLevelRandom, totalLevel);
}

// Returns true only when the level stands ready to start. Missing text, a missing level
// controller, an exception from any step and a plain false from the level controller all end in
// ClearLevel and false, so callers need not clean up. The origin is used for logging only.
bool GameplayController::BuildLevel(const std::optional<std::string>& text, const std::string& origin) {
    bool built = false;
    try {
        if (!text) throw LevelFormatError(kLogLevelTextNotFound + origin);
        if (!levelController) throw std::runtime_error("no level controller");
        levelController->SetLevelStruct(*text);
        levelController->GetLevelStruct();
        built = levelController->CreateLevel();
    } catch (const std::exception& e) {
        engine::Log::Exception(e, origin);
    }
    // Booster counts belong to one level, so they restart with each build, whatever its outcome.
    item_Undo = item_Hint = item_Shuffle = 0;
    if (!built) {
        // A refused level leaves nothing behind that could be started.
        ClearLevel();
        return false;
    }
    isLevelCreated = true;
    return true;
}

bool GameplayController::CreateLevel(int index) {
    // The object may be inactive from LateStart or ClearLevel, so it is switched on before the
    // build; a failed build switches it off again.
    gameObject().SetActive(true);
    // The index is stored before the build and stays stored if the build fails. WinGame and
    // LoseGame later use it to find the progress entry.
    levelIndex = index;
    if (gameplayData) gameplayData->LevelIndex(index);
    isLevelCreated = false;
    return BuildLevel(GetLevelAsset(index), GetLevelAssetDir(index));
}

// Leaves levelIndex and the saved LevelIndex alone, so a daily level does not move the player's
// place in the normal levels.
bool GameplayController::CreateDailyChallengeLevel(const std::string& levelText) {
    gameObject().SetActive(true);
    isLevelCreated = false;
    // Downloaded level texts go through the same checks as the shipped ones.
    return BuildLevel(levelText, "daily challenge level");
}

void GameplayController::ClearLevel() {
    if (levelController) levelController->ClearLevel();
    gameObject().SetActive(false);
    item_Undo = item_Hint = item_Shuffle = 0;
    isLevelCreated = false;
}

// ---------------------------------------------------------------- play

void GameplayController::StartGame() {
    if (!isLevelCreated) {
        engine::Log::Warning(kLogStartWithoutLevel);
        return;
    }
    startPlayTime = engine::Time::realtimeSinceStartup();
    auto* main = MainManager::Instance();
    // The main manager's mode takes precedence; the editor field serves only when there is no main
    // manager.
    const Type type = main ? main->GameplayType() : gameplayType;
    if (type == Type::Normal) {
        if (gameplayData)
            if (GameplayLevelData* entry = gameplayData->LevelData(levelIndex)) ++entry->playTimeCount;
    } else if (type == Type::DailyChallenged && main) {
        if (auto* daily = DailyChallengeManager::Instance()) {
            daily->GetMonthData(main->DailyChallengeDate());
            daily->IncreasePlayCount(main->DailyChallengeDate());
        }
    }
    // Ad permission is asked once per start and kept for the level. Clearing pauseTime is what
    // lets Update begin the ad tick.
    canShowAdsInGame = Orvane::MonetSystem::AdsManager::Instance()->CheckShowAdsInGame();
    pauseTime = false;
}

void GameplayController::Update() {
    if (canShowAdsInGame && !pauseTime) Orvane::MonetSystem::AdsManager::Instance()->ShowAdsInGame();
}

// Real time since StartGame. PauseGame and ReviveGame do not touch the start time, so time spent
// paused counts.
float GameplayController::PlayTime() const {
    return static_cast<float>(engine::Time::realtimeSinceStartup() - startPlayTime);
}

// Fills the parts that a win and a loss share; the caller adds the mode, level index, flags and
// lose reason.
Result GameplayController::MakeResult(bool win) const {
    Result r;
    r.isWinGame = win;
    r.star = win ? static_cast<int>(GameCoreAPI::StarInGame) : 0;
    r.percent = win ? 100.f : 0.f;
    r.time = PlayTime();
    r.item_Undo = item_Undo;
    r.item_Hint = item_Hint;
    r.item_Shuffle = item_Shuffle;
    return r;
}

void GameplayController::WinGame() {
    // Set ahead of the checks below, so the ad tick stops even when this end is not counted.
    pauseTime = true;
    auto* main = MainManager::Instance();
    // Only the first end of a level counts.
    if (!main || main->IsEnding() || main->IsEnded() || !main->IsCreated()) return;
    const Type type = main->GameplayType();
    if (type == Type::Normal && gameplayData) {
        Result r = MakeResult(true);
        r.gameplayType = Type::Normal;
        r.levelIndex = levelIndex;
        // These flags compare with the progress as it was before this win, so they must be read
        // before the updates below. With a highest index of 5, winning index 5 is no restart and
        // raises the highest to 6; winning index 5 again is then a restart.
        r.unlockNewLevel = main->FakeLevelIndex() >= gameplayData->fakeLevelIndex;
        r.isRestartGame = levelIndex < gameplayData->HighestLevelIndex();
        r.isRandomGame = gameplayData->isCompletedAllLevel;
        gameplayEndGameResult = r;
        GameCoreAPI::CoinPerGame = 10;
        if (GameplayLevelData* entry = gameplayData->LevelData(levelIndex)) {
            entry->Status(GameplayLevelStatus::Completed);
            // The maximum keeps the best earlier run when this one is weaker.
            entry->star = std::max(entry->star, r.star);
            entry->percent = std::max(entry->percent, r.percent);
            ++entry->winTimeCount;
        }
        gameplayData->LevelIndex(levelIndex + 1);
        if (gameplayData->LevelIndex() > gameplayData->HighestLevelIndex())
            gameplayData->HighestLevelIndex(gameplayData->LevelIndex());
        if (r.unlockNewLevel) ++gameplayData->fakeLevelIndex;
        ++gameplayData->winTimeCount;
    } else if (type == Type::DailyChallenged) {
        Result r = MakeResult(true);
        r.gameplayType = Type::DailyChallenged;
        DayData* day = DayOf(main->DailyChallengeDate());
        // A restart is a day already at Success when this win arrives; a day that cannot be found
        // counts as a first win.
        r.isRestartGame = day && day->dayStatus == DayStatus::Success;
        gameplayEndGameResult = r;
        GameCoreAPI::CoinPerGame = 20;
    } else {
        // Another mode, or normal play without a progress record, stores no result and does not
        // end the game.
        return;
    }
    EndGame();
}

// Follows WinGame's checks and order, but LevelIndex does not advance, fakeLevelIndex stays and
// CoinPerGame is left as it was.
void GameplayController::LoseGame(LoseReason loseReason) {
    pauseTime = true;
    auto* main = MainManager::Instance();
    if (!main || main->IsEnding() || main->IsEnded() || !main->IsCreated()) return;
    const Type type = main->GameplayType();
    if (type == Type::Normal && gameplayData) {
        Result r = MakeResult(false);
        r.gameplayType = Type::Normal;
        r.levelIndex = levelIndex;
        r.isRestartGame = levelIndex < gameplayData->HighestLevelIndex();
        r.isRandomGame = gameplayData->isCompletedAllLevel;
        r.loseReason = loseReason;
        gameplayEndGameResult = r;
        if (GameplayLevelData* entry = gameplayData->LevelData(levelIndex)) {
            entry->Status(GameplayLevelStatus::Unlock);
            // A loss brings 0 stars and 0 percent, so the maximum preserves what earlier wins
            // earned.
            entry->star = std::max(entry->star, r.star);
            entry->percent = std::max(entry->percent, r.percent);
        }
        if (gameplayData->LevelIndex() > gameplayData->HighestLevelIndex())
            gameplayData->HighestLevelIndex(gameplayData->LevelIndex());
        ++gameplayData->loseTimeCount;
    } else if (type == Type::DailyChallenged) {
        Result r = MakeResult(false);
        r.gameplayType = Type::DailyChallenged;
        r.loseReason = loseReason;
        gameplayEndGameResult = r;
    } else {
        return;
    }
    EndGame();
}

// Callers store gameplayEndGameResult first, so it is complete by the time the main manager ends
// the game.
void GameplayController::EndGame() {
    pauseTime = true;
    if (auto* main = MainManager::Instance()) main->EndGame();
}

// Lets the ad tick run again; the start time and booster counts carry on from before the loss.
void GameplayController::ReviveGame() {
    pauseTime = false;
    if (levelController) levelController->Revive();
}

// ---------------------------------------------------------------- boosters and pointer

bool GameplayController::CanUndo() {
    return isInitialized && levelController && levelController->CanUndo();
}

// CanUndo is not asked here, which leaves that to the caller. Each call that gets through is
// counted, and MakeResult reports the count; Hint and Shuffle work the same way.
void GameplayController::Undo() {
    if (!isInitialized || !levelController) return;
    levelController->SetItemUndo();
    ++item_Undo;
}

bool GameplayController::CanHint() {
    return isInitialized && levelController && levelController->CanHint();
}

void GameplayController::Hint() {
    if (!isInitialized || !levelController) return;
    levelController->SetItemHint();
    ++item_Hint;
}

bool GameplayController::CanShuffle() {
    return isInitialized && levelController && levelController->CanShuffle();
}

void GameplayController::Shuffle() {
    if (!isInitialized || !levelController) return;
    levelController->SetItemShuffle();
    ++item_Shuffle;
}

// Pointer events need only a level controller; unlike the boosters, they do not wait for
// isInitialized.
void GameplayController::OnPointerDown(engine::Vec2 screenPos) {
    if (levelController) levelController->OnPointerDown(screenPos);
}

void GameplayController::OnPointerUp() {
    if (levelController) levelController->OnPointerUp();
}

void GameplayController::OnPointerDrag(engine::Vec2 screenPos) {
    if (levelController) levelController->OnPointerDrag(screenPos);
}

}  // namespace Gameplays::Zorvik
