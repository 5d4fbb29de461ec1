#pragma once

#include <chrono>
#include <string>

#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"
#include "gameplay/controller/GameplayType.h"
#include "gameplay/controller/IGameplayController.h"

namespace engine {
class Camera;
}

namespace GameFlows::Main {

// Placeholder of the main flow: the level state flags, the board camera and the flow steps
// the gameplay calls or needs to be driven by (create, start, pause, resume, revive, end,
// clear), without screens, sounds or analytics. The main-flow issue completes it.
class MainManager : public SingletonAbstract<MainManager> {
  public:
    engine::Camera* mainCamera = nullptr;
    engine::Camera* uiCamera = nullptr;

    engine::Camera* MainCamera() const { return mainCamera; }
    MyManager::Gameplay::GameplayType GameplayType() const { return gameplayType; }
    int LevelIndex() const { return levelIndex; }
    int FakeLevelIndex() const { return fakeLevelIndex; }
    void FakeLevelIndex(int value) { fakeLevelIndex = value; }
    std::chrono::year_month_day DailyChallengeDate() const { return dailyChallengeDate; }
    void DailyChallengeDate(std::chrono::year_month_day value) { dailyChallengeDate = value; }
    MyManager::Gameplay::IGameplayController* GameplayController() const { return gameplayController; }
    // Every mode is served by the one tile-matching controller.
    MyManager::Gameplay::IGameplayController* GetGameplayController(
        MyManager::Gameplay::GameplayType type) const;
    bool IsCreating() const { return isCreating; }
    bool IsCreated() const { return isCreated; }
    bool IsPlaying() const { return isPlaying; }
    bool IsPausing() const { return isPausing; }
    bool IsEnding() const { return isEnding; }
    bool IsEnded() const { return isEnded; }
    bool IsCleaning() const { return isCleaning; }

    // Flow steps; each sets the flags as the main flow does.
    bool CreateLevel(MyManager::Gameplay::GameplayType type, int levelIndex, int fakeLevelIndex);
    bool CreateDailyChallengeLevel(const std::string& levelText, std::chrono::year_month_day date);
    void ClearLevel();
    void StartGame();
    void PauseGame();
    void ResumeGame();
    void Revive(bool useCoin);
    // From the gameplay controller once a level is won or lost.
    void EndGame();

    void LateStart() override { isInitialized = true; }

  protected:
    void LateAwake() override {}

  private:
    engine::Task<void> IEEndGame();
    void SetFlags(bool creating, bool created, bool playing, bool pausing, bool ending, bool ended,
                  bool cleaning);

    MyManager::Gameplay::GameplayType gameplayType = MyManager::Gameplay::GameplayType::Normal;
    MyManager::Gameplay::IGameplayController* gameplayController = nullptr;
    int levelIndex = 0;
    int fakeLevelIndex = 0;
    std::chrono::year_month_day dailyChallengeDate{};
    bool isCreating = false, isCleaning = false, isCreated = false, isPlaying = false, isPausing = false,
         isEnding = false, isEnded = false;
    int ieEndGame = 0;
};

}  // namespace GameFlows::Main
