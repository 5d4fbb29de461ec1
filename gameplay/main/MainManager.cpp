#include "gameplay/main/MainManager.h"

#include "framework/speed/GameSpeedManager.h"
#include "gamecore/GameCoreAPI.h"
#include "gameplay/controller/GameplayController.h"

namespace GameFlows::Main {
using MyManager::GameSpeed::GameSpeedManager;
using Type = ::MyManager::Gameplay::GameplayType;

void MainManager::SetFlags(bool creating, bool created, bool playing, bool pausing, bool ending, bool ended,
                           bool cleaning) {
    isCreating = creating;
    isCreated = created;
    isPlaying = playing;
    isPausing = pausing;
    isEnding = ending;
    isEnded = ended;
    isCleaning = cleaning;
}

MyManager::Gameplay::IGameplayController* MainManager::GetGameplayController(Type) const {
    return Gameplays::Zorvik::GameplayController::Instance();
}

bool MainManager::CreateLevel(Type type, int index, int fakeIndex) {
    levelIndex = index;
    fakeLevelIndex = fakeIndex;
    SetFlags(true, false, false, false, false, false, false);
    GameCoreAPI::CoinInGame = 0;
    GameCoreAPI::StarInGame = 0;
    auto* controller = GetGameplayController(type);
    bool created = controller && controller->CreateLevel(index);
    gameplayController = controller;
    gameplayType = type;
    // A level that could not be built is not marked created, so it cannot start.
    SetFlags(false, created, false, false, false, false, false);
    return created;
}

bool MainManager::CreateDailyChallengeLevel(const std::string& levelText, std::chrono::year_month_day date) {
    if (levelText.empty()) return false;
    dailyChallengeDate = date;
    SetFlags(true, false, false, false, false, false, false);
    GameCoreAPI::CoinInGame = 0;
    GameCoreAPI::StarInGame = 0;
    gameplayType = Type::DailyChallenged;
    auto* controller = GetGameplayController(gameplayType);
    bool created = controller && controller->CreateDailyChallengeLevel(levelText);
    gameplayController = controller;
    SetFlags(false, created, false, false, false, false, false);
    return created;
}

void MainManager::ClearLevel() {
    if (ieEndGame) StopCoroutine(std::exchange(ieEndGame, 0));
    SetFlags(false, false, false, false, false, false, true);
    GameCoreAPI::CoinInGame = 0;
    GameCoreAPI::StarInGame = 0;
    if (auto* speed = GameSpeedManager::Instance()) speed->ClearGame();
    if (gameplayController) gameplayController->ClearLevel();
    isCleaning = false;
}

void MainManager::StartGame() {
    if (!isCreated) return;
    SetFlags(false, true, true, false, false, false, false);
    if (auto* speed = GameSpeedManager::Instance()) speed->StartGame();
    if (gameplayController) gameplayController->StartGame();
}

void MainManager::PauseGame() {
    if (!isCreated && !isPlaying) return;
    SetFlags(false, true, true, true, false, false, false);
    if (auto* speed = GameSpeedManager::Instance()) speed->PauseGame();
    if (gameplayController) gameplayController->PauseGame();
}

void MainManager::ResumeGame() {
    if (!isCreated && !isPlaying) return;
    SetFlags(false, true, true, false, false, false, false);
    if (auto* speed = GameSpeedManager::Instance()) speed->ResumeGame();
    if (gameplayController) gameplayController->ResumeGame();
}

void MainManager::Revive(bool /*useCoin*/) {
    SetFlags(false, true, true, false, false, false, false);
    if (auto* speed = GameSpeedManager::Instance()) speed->StartGame();
    if (gameplayController) gameplayController->ReviveGame();
}

void MainManager::EndGame() {
    SetFlags(false, true, false, false, true, false, false);
    if (auto* speed = GameSpeedManager::Instance()) speed->EndGame();
    if (ieEndGame) StopCoroutine(std::exchange(ieEndGame, 0));
    ieEndGame = StartCoroutine(IEEndGame());
}

engine::Task<void> MainManager::IEEndGame() {
    co_await engine::NextFrame();
    // The win or lose screen opens here in the full flow.
    isPlaying = isPausing = isEnding = false;
    isEnded = true;
    ieEndGame = 0;
}

}  // namespace GameFlows::Main
