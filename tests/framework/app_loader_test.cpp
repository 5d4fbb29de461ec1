/*
 * Steps GameLoader through scene changes and checks its bar, texts, completion event and fade. The
 * fixture builds the loading screen by hand in one scene and registers an empty main scene as the
 * target. A load fills the bar to one half, a run-out takes it to 99 %, and the last step waits
 * for CanCompleted(true); then the completion event fires and the screen fades away. The loader
 * outlives the scene change, so the tests keep using the same pointer throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/app/GameLoader.h"
#include "support/TestWorld.h"

namespace {

// A loading scene with the loading screen (its canvas, groups, bar and texts) and an empty main
// scene to load.
class AppLoaderTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The events are static and outlast a test. A listener left from an earlier test would
        // write to that test's dead local variables.
        GameLoader::OnRun.RemoveAllListeners();
        GameLoader::OnCompleted.RemoveAllListeners();
        world->RegisterScene("Loading", [this](engine::World& w) { BuildLoader(w); });
        // Registered second, this is the scene that LoadSingleScene_Legacy(1) loads.
        world->RegisterScene("Main", [this](engine::World& w) {
            w.CreateGameObject("Main Root");
            ++mainBuilds;
        });
        world->LoadScene("Loading");
        // The test bodies use loader at once, and it is null until BuildLoader has run.
        Frames(1);
    }
    void TearDown() override {
        // The time scale is global; a test that leaves it at 0 would slow down the ones after it.
        engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }
    void BuildLoader(engine::World& w) {
        engine::GameObject* root = w.CreateGameObject("GameLoader");
        // The object stays inactive while its references are filled in, so the loader does not
        // come alive with null fields. It is switched on as the last step, after the canvas has
        // been hidden.
        root->SetActive(false);
        loader = root->AddComponent<GameLoader>();
        engine::GameObject* canvas = w.CreateGameObject("Canvas", &root->transform());
        engine::GameObject* bg = w.CreateGameObject("Background", &canvas->transform());
        engine::GameObject* front = w.CreateGameObject("Front", &canvas->transform());
        loader->screen = canvas;
        loader->bg_CanvasGroup = bg->AddComponent<engine::ui::CanvasGroup>();
        loader->canvasGroup = front->AddComponent<engine::ui::CanvasGroup>();
        loader->loadingProgress_TMP =
            w.CreateGameObject("Percent", &front->transform())->AddComponent<engine::ui::Text>();
        loader->contentTMP = w.CreateGameObject("Tip", &front->transform())->AddComponent<engine::ui::Text>();
        loader->loadingProgress_Slider =
            w.CreateGameObject("Bar", &front->transform())->AddComponent<engine::ui::Slider>();
        canvas->SetActive(false);
        root->SetActive(true);
    }
    std::string Percent() const { return loader->loadingProgress_TMP->text; }
    float Bar() const { return loader->loadingProgress_Slider->value(); }
    // The null check covers moments without an active scene.
    bool MainLoaded() const { return world->activeScene() && world->activeScene()->name() == "Main"; }

    // Steps until the bar reaches `value`; returns the unscaled seconds it took (or -1).
    double StepUntilBar(float value, double dt, double limit = 10) {
        // The bar is checked before each step, so a value already reached gives 0. The result is a
        // whole number of steps: with dt 0.25 it can only be 0, 0.25, 0.5 and so on. Unscaled time
        // keeps the limit working when the game is paused.
        const double start = engine::Time::unscaledTimeAsDouble();
        while (engine::Time::unscaledTimeAsDouble() - start < limit) {
            if (loader->Progress() >= value) return engine::Time::unscaledTimeAsDouble() - start;
            Frames(1, dt);
        }
        return -1;
    }

    // Owned by its game object in the world, not by the fixture.
    GameLoader* loader = nullptr;
    int mainBuilds = 0;
};

TEST_F(AppLoaderTest, BarFollowsTheLoadThenRunsOutAndHoldsUntilTheMainSceneAllowsIt) {
    int runs = 0;
    GameLoader::OnRun.AddListener([&runs] { ++runs; });
    // Withheld before the load starts, so that the bar has to stop at 99 %.
    loader->CanCompleted(false);
    loader->LoadSingleScene_Legacy(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(loader->IsShown());
    EXPECT_TRUE(loader->isLoading);
    EXPECT_EQ(Percent(), "Loading...0%");
    EXPECT_FALSE(loader->contentTMP->text.empty());

    // Loading and activation: the first half, never more, until the main scene is there.
    bool sawFirstHalfOnly = true;
    // The frame limit turns a load that never finishes into a failed assertion instead of a hang.
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        // Leaves before the bar is checked, because in the frame that brings the main scene it may
        // already move past one half.
        if (MainLoaded()) break;
        sawFirstHalfOnly = sawFirstHalfOnly && loader->Progress() <= 0.5f;
    }
    ASSERT_TRUE(MainLoaded());
    EXPECT_TRUE(sawFirstHalfOnly);
    EXPECT_EQ(mainBuilds, 1);
    EXPECT_TRUE(loader->IsAlive()) << "the loading screen survives the scene change";

    // Run-out: up to 99 % and no further while the main scene has not allowed it.
    Seconds(3);
    EXPECT_FLOAT_EQ(Bar(), 0.99f);
    EXPECT_EQ(Percent(), "99%");
    Seconds(2);
    EXPECT_FLOAT_EQ(Bar(), 0.99f);
    EXPECT_TRUE(loader->isLoading);
    EXPECT_TRUE(loader->IsShown());

    int completions = 0;
    GameLoader::OnCompleted.AddListener([&completions] { ++completions; });
    loader->CanCompleted(true);
    loader->DoDeactive();  // what the main flow calls; nothing while the bar still runs
    EXPECT_FLOAT_EQ(loader->canvasGroup->alpha, 1.0f);
    Frames(2);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_FALSE(loader->isLoading);
    EXPECT_EQ(completions, 1);
    // The fade runs on unscaled time: a paused game does not hold the screen up.
    engine::Time::SetTimeScale(0);
    // About halfway through the fade, so the alpha lies strictly between 0 and 1. By 1.1 s in
    // total it is over and the screen is hidden.
    Seconds(0.5);
    EXPECT_TRUE(loader->IsShown());
    EXPECT_GT(loader->canvasGroup->alpha, 0.0f);
    EXPECT_LT(loader->canvasGroup->alpha, 1.0f);
    Seconds(0.6);
    EXPECT_FALSE(loader->IsShown());
    EXPECT_FLOAT_EQ(loader->bg_CanvasGroup->alpha, 0.0f);
}

TEST_F(AppLoaderTest, RunOutIsLongerTheFasterTheLoadWas) {
    struct Case {
        double dt;
        double runOutMin, runOutMax;
    };
    // A quick load (about 0.1 s) runs out over about 1.9 s; one slower than 1 s over 0.5 s.
    for (Case c : {Case{1.0 / 60.0, 1.7, 2.0}, Case{0.25, 0.25, 0.75}}) {
        SCOPED_TRACE(c.dt);
        // Needed again in each round, since the round before ended with completion allowed.
        loader->CanCompleted(false);
        loader->LoadSingleScene_Legacy(1);
        // Reaching one half marks the end of the load; the time measured from here to 0.99 is the
        // run-out alone.
        ASSERT_GE(StepUntilBar(0.5f, c.dt), 0);
        const double runOut = StepUntilBar(0.99f, c.dt);
        EXPECT_GE(runOut, c.runOutMin);
        EXPECT_LE(runOut, c.runOutMax);
        loader->CanCompleted(true);
        // Covers the last step of the bar and the fade, so the next round starts with the screen
        // hidden.
        Seconds(2);
        EXPECT_FALSE(loader->IsShown());
    }
}

TEST_F(AppLoaderTest, AllowedEarlyShowsFullRightAfterTheRunOut) {
    loader->CanCompleted(true);
    loader->LoadSingleScene_Legacy(1);
    ASSERT_GE(StepUntilBar(0.99f, 1.0 / 60.0), 0);
    Frames(2);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_FALSE(loader->isLoading);
}

// Listeners are dropped once they have been called: the first stays at 1 through the second load.
// The late one is added after the first completion and must not be called for it.
TEST_F(AppLoaderTest, CompletionListenersFireOnceAndLateOnesWaitForTheNextLoad) {
    int first = 0, late = 0;
    GameLoader::OnCompleted.AddListener([&first] { ++first; });
    loader->CanCompleted(true);
    loader->LoadSingleScene_Legacy(1);
    // Enough for the load, the run-out and the fade.
    Seconds(4);
    EXPECT_EQ(first, 1);
    GameLoader::OnCompleted.AddListener([&late] { ++late; });
    Seconds(1);
    EXPECT_EQ(late, 0);
    // CanCompleted is not called again; the permission given before the first load still holds for
    // this one.
    loader->LoadSingleScene_Legacy(1);
    Seconds(4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(AppLoaderTest, ANewLoadDuringTheFadeStopsItAndShowsTheScreenAgain) {
    loader->CanCompleted(true);
    loader->LoadSingleScene_Legacy(1);
    ASSERT_GE(StepUntilBar(1.0f, 1.0 / 60.0), 0);
    Seconds(0.5);
    ASSERT_LT(loader->canvasGroup->alpha, 1.0f);
    // Both groups are back at full alpha inside the call, before any frame has run.
    loader->LoadSingleScene_Legacy(1);
    EXPECT_FLOAT_EQ(loader->canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(loader->bg_CanvasGroup->alpha, 1.0f);
    // The old fade would be over by now, at 1.3 s, while the new load is still in its run-out of
    // about 1.9 s. A screen that is still opaque therefore shows that the old fade was stopped.
    Seconds(0.8);
    EXPECT_TRUE(loader->IsShown()) << "the stopped fade does not hide the new load";
    EXPECT_FLOAT_EQ(loader->canvasGroup->alpha, 1.0f);
}

TEST_F(AppLoaderTest, AnUnknownSceneLeavesTheScreenUpAndLogs) {
    engine::LogCapture log;
    // The fixture registers two scenes, so number 9 does not exist. The number is appended to the
    // logged message.
    loader->LoadSingleScene_Legacy(9);
    Seconds(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(GameLoader::kLogNoScene) + "9"));
    EXPECT_TRUE(loader->IsShown());
}

TEST_F(AppLoaderTest, TipsComeFromTheTable) {
    std::set<std::string> tips;
    for (int i = 0; i < 40; ++i) {
        // The tip is set inside the call, so no frames are needed between loads, and starting
        // again during a running load is allowed.
        loader->LoadSingleScene_Legacy(1);
        tips.insert(loader->contentTMP->text);
    }
    for (const std::string& tip : tips)
        EXPECT_NE(std::find(GameLoader::conentStrs.begin(), GameLoader::conentStrs.end(), tip),
                  GameLoader::conentStrs.end());
    // Tips may repeat, so the bound is far below the 40 loads; it still rules out a tip that never
    // changes.
    EXPECT_GT(tips.size(), 3u);
    EXPECT_EQ(std::string(GameLoader::conentStrs[0]), "If it was easy,\nit would not be worth it!");
}

}  // namespace
