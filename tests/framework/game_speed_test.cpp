/*
 * Puts the game speed manager through starting, pausing, resuming, ending and losing focus, and
 * reads the result from the engine's global time scale and fixed step. Because those values are
 * global, each test depends on the scale left by the calls before it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/speed/GameSpeedManager.h"
#include "support/TestWorld.h"

using namespace engine;
using MyManager::GameSpeed::GameSpeedManager;

namespace {
class GameSpeedTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        speed = world->CreateGameObject("GameSpeedManager")->AddComponent<GameSpeedManager>();
        Frames(1);
    }
    GameSpeedManager* speed = nullptr;
};
}  // namespace

TEST_F(GameSpeedTest, PauseTwiceThenResumeRestoresScaleBeforeFirstPause) {
    speed->StartGame();
    Time::SetTimeScale(0.5f);
    speed->PauseGame();
    // The second pause happens at scale 0. It must not store that 0 as the scale to return to, or
    // resuming would leave the game frozen.
    speed->PauseGame();
    EXPECT_EQ(Time::timeScale(), 0);
    speed->ResumeGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(speed->isPausing());
}

TEST_F(GameSpeedTest, ResumeWithoutPauseWarnsAndChangesNothing) {
    LogCapture log;
    speed->ResumeGame();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, GameSpeedManager::kResumeNotPaused));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameSpeedTest, EndWhilePausedReturnsToIdleAtScaleOne) {
    speed->StartGame();
    speed->PauseGame();
    speed->EndGame();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(speed->isPausing());
    EXPECT_FALSE(speed->isPlaying());
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(GameSpeedTest, BackgroundFreezesOnlyOutsideALevel) {
    world->SetFocus(false);
    EXPECT_EQ(Time::timeScale(), 0);
    world->SetFocus(true);
    EXPECT_EQ(Time::timeScale(), 1);
    // Once a level has started, losing focus leaves the scale at 1, while the same loss before it
    // set 0.
    speed->StartGame();
    world->SetFocus(false);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(GameSpeedTest, CreatedAtScaleZeroKeepsAFiniteStepRatio) {
    // The manager from the set-up goes first, so the new one is created while the scale is 0.
    // Dividing the fixed step by that scale would give no finite ratio, so 0.02 is expected, as at
    // scale 1.
    world->DestroyImmediate(&speed->gameObject());
    Time::SetTimeScale(0);
    auto* s = world->CreateGameObject("again")->AddComponent<GameSpeedManager>();
    EXPECT_FLOAT_EQ(s->fixedTimeScale_Ratio, 0.02f);
    s->StartGame();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}
