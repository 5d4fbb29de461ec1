/*
 * Drives the engine's time scale through start, pause, resume and end. A pause remembers the scale
 * in use and a resume puts it back. The physics step is the ratio fixed in LateAwake times the
 * current scale.
 */
#include "framework/speed/GameSpeedManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace MyManager::GameSpeed {
using engine::Time;

void GameSpeedManager::LateAwake() {
    isPausing_ = false;
    currentTimeScale_ = lastTimeScale_ = Time::timeScale();
    Time::SetFixedDeltaTime(fixedTimeScale);
    // A scale of 0 at creation would make the ratio infinite; the step per unit stays the step.
    fixedTimeScale_Ratio = fixedTimeScale / (currentTimeScale_ == 0 ? 1.0f : currentTimeScale_);
}

void GameSpeedManager::ApplyPhysicsStep() {
    // With a ratio of 0.02, a scale of 0.5 gives a step of 0.01.
    fixedTimeScale = fixedTimeScale_Ratio * currentTimeScale_;
    Time::SetFixedDeltaTime(fixedTimeScale);
}

void GameSpeedManager::StartGame() {
    isPausing_ = false;
    isPlaying_ = true;
    currentTimeScale_ = lastTimeScale_ = 1;
    Time::SetTimeScale(1);
    ApplyPhysicsStep();
}

void GameSpeedManager::PauseGame() {
    // Only the first pause saves the scale; a second would save 0 and leave resume nothing to
    // return to.
    if (!isPausing_) {
        isPausing_ = true;
        lastTimeScale_ = Time::timeScale();
    }
    // The physics step is not recomputed here, since a scale of 0 would make it 0.
    currentTimeScale_ = 0;
    Time::SetTimeScale(0);
}

void GameSpeedManager::ResumeGame() {
    if (!isPausing_) {
        engine::Log::Warning(kResumeNotPaused);
        return;
    }
    isPausing_ = false;
    currentTimeScale_ = lastTimeScale_;
    Time::SetTimeScale(currentTimeScale_);
    ApplyPhysicsStep();
}

void GameSpeedManager::EndGame() {
    isPlaying_ = false;
    if (isPausing_) {
        isPausing_ = false;
        currentTimeScale_ = lastTimeScale_;
        Time::SetTimeScale(currentTimeScale_);
    }
    currentTimeScale_ = lastTimeScale_ = 1;
    Time::SetTimeScale(1);
    ApplyPhysicsStep();
}

void GameSpeedManager::ClearGame() {
    EndGame();
}

// Changes the scale but not the physics step; SetPhysicalSpeed brings the step in line.
void GameSpeedManager::SetSpeed(float speed) {
    std::lock_guard lock(changeObj);
    lastTimeScale_ = Time::timeScale();
    currentTimeScale_ = speed;
    Time::SetTimeScale(speed);
}

void GameSpeedManager::SetPhysicalSpeed() {
    std::lock_guard lock(changeObj);
    ApplyPhysicsStep();
}

void GameSpeedManager::OnApplicationFocus(bool focus) {
    if (!isInitialized || isPlaying_) return;
    // currentTimeScale_ is left alone when focus is lost, so the same scale returns with focus.
    Time::SetTimeScale(focus ? currentTimeScale_ : 0);
}

}  // namespace MyManager::GameSpeed
