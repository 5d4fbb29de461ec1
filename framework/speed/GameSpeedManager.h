/*
 * Keeps the game's speed state: the current scale, the one before it, and whether a game is
 * playing or paused. Pausing and playing are separate flags, so a paused game still counts as
 * playing.
 */
#pragma once

#include <mutex>

#include "framework/core/DontDestroySingletonAbstract.h"

namespace MyManager::GameSpeed {

// The only owner of the global time scale and the physics step.
class GameSpeedManager : public DontDestroySingletonAbstract<GameSpeedManager> {
  public:
    // The starting step; ApplyPhysicsStep overwrites it with the last step applied.
    float fixedTimeScale = 0.02f;
    // Step per unit of time scale, worked out again in LateAwake.
    float fixedTimeScale_Ratio = 0.02f;

    void StartGame();
    void PauseGame();
    void ResumeGame();
    void EndGame();
    void ClearGame();
    void SetSpeed(float speed);
    void SetPhysicalSpeed();

    bool isPausing() const { return isPausing_; }
    bool isPlaying() const { return isPlaying_; }
    float currentTimeScale() const { return currentTimeScale_; }
    float lastTimeScale() const { return lastTimeScale_; }

    void LateStart() override {}
    // Focus changes are ignored until this has run.
    void Start() override { isInitialized = true; }
    void OnApplicationFocus(bool focus) override;

    static constexpr const char* kResumeNotPaused = "ResumeGame: isPausing == false";

  protected:
    void LateAwake() override;

  private:
    void ApplyPhysicsStep();

    bool isPausing_ = false;
    float currentTimeScale_ = 1;
    float lastTimeScale_ = 1;
    bool isPlaying_ = false;
    std::mutex changeObj;
};

}  // namespace MyManager::GameSpeed
