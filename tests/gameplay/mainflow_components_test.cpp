/*
 * Runs the smaller parts around the main flow: start-up through the loading scene, the button that
 * switches level sets, objects shown only in test modes, and the Benzier curve. The component
 * tests build just the objects they need, step frames and read public state. The curve test calls
 * a static function and needs no world.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "framework/AppObjectBuilder.h"
#include "framework/app/GameLoader.h"
#include "framework/app/GameManager.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/main/Benzier.h"
#include "gameplay/main/LoadManager.h"
#include "gameplay/main/TestLevelModeBtScr.h"
#include "gameplay/main/TestOnly.h"
#include "support/TestWorld.h"

namespace {
using GameFlows::Main::TestLevelModeBtScr;
using Gameplays::Zorvik::GameplayController;

class MainFlowComponentsTest : public WorldTest {};

TEST_F(MainFlowComponentsTest, TheLoadingSceneHoldsTheScreenLoadsTheMainSceneAndStartsTheApplicationOnce) {
    // Both counters are locals written through references held by the scene builders, so these
    // scenes must not be loaded after the test body ends.
    int mainBuilds = 0;
    int plugins = 0;
    world->RegisterScene("Loading", [&plugins](engine::World& w) {
        MyManager::AppObjectBuilder::Build(w);
        auto* gm = w.CreateGameObject("GameManager")->AddComponent<GameManager>();
        // A single counting entry, so the count equals the number of times start-up ran the
        // plugins.
        gm->plugins = {{"count", [&plugins] { ++plugins; }}};
        w.CreateGameObject("GameLoader")->AddComponent<GameLoader>();
        w.CreateGameObject("LoadManager")->AddComponent<GameFlows::Load::LoadManager>();
    });
    world->RegisterScene("Main", [&mainBuilds](engine::World&) { ++mainBuilds; });
    world->LoadScene("Loading");
    Frames(1);
    ASSERT_NE(GameLoader::Instance(), nullptr);
    EXPECT_FALSE(GameLoader::Instance()->CanCompleted());
    EXPECT_TRUE(GameLoader::Instance()->isLoading);
    EXPECT_TRUE(GameManager::CallLoad());
    EXPECT_EQ(plugins, 1);
    Seconds(1);
    EXPECT_EQ(mainBuilds, 1);
    // The loading scene again (as a second start of its starter would): no second start-up.
    auto* again = world->CreateGameObject("LoadManager again")->AddComponent<GameFlows::Load::LoadManager>();
    Frames(2);
    EXPECT_TRUE(again->gameLoader);
    // A second start-up would have run the counting plugin again and made this 2.
    EXPECT_EQ(plugins, 1);
}

TEST_F(MainFlowComponentsTest, LevelSetButtonSwitchesBetweenTheSetsAndBack) {
    auto* controller = world->CreateGameObject("GameplayController")->AddComponent<GameplayController>();
    engine::GameObject* bt = world->CreateGameObject("LevelModeBt");
    // Kept inactive while the label is attached, so the component is not enabled before
    // levelModeTMP is set.
    bt->SetActive(false);
    auto* button = bt->AddComponent<TestLevelModeBtScr>();
    button->levelModeTMP =
        world->CreateGameObject("Label", &bt->transform())->AddComponent<engine::ui::Text>();
    bt->SetActive(true);
    Frames(1);
    EXPECT_EQ(button->levelModeTMP->text, "Level New");
    EXPECT_EQ(controller->TotalLevel(), 738);
    button->OnClick_LevelModeBt();
    EXPECT_EQ(button->levelModeTMP->text, "Level Old");
    EXPECT_EQ(controller->TotalLevel(), 587);
    // The default of 1 tells a stored 0 from a missing key, so this proves that the press was
    // saved.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameplayController::kLevelModeKey, 1), 0);
    button->OnClick_LevelModeBt();
    EXPECT_EQ(button->levelModeTMP->text, "Level New");
    EXPECT_EQ(controller->TotalLevel(), 738);
}

TEST_F(MainFlowComponentsTest, TestOnlyObjectsShowOnlyInTheAuthorsModes) {
    engine::GameObject* overlay = world->CreateGameObject("Debug overlay");
    overlay->AddComponent<GameFlows::Main::TestOnly>();
    EXPECT_TRUE(overlay->activeSelf()) << "without an application manager nothing is decided";
    world->CreateGameObject("GameManager")->AddComponent<GameManager>();
    // Switching off and on makes the component decide again, now with a GameManager present. It
    // can hide its object during SetActive(true), which is why activeSelf may be false right
    // afterwards.
    overlay->SetActive(false);
    overlay->SetActive(true);
#ifdef ZORVIK_TEST_MODE
    GameManager::SetEnableRecordMode(true);
    overlay->SetActive(false);
    overlay->SetActive(true);
    EXPECT_TRUE(overlay->activeSelf());
    // Record mode is set through a static call, so it is turned off again instead of being left on
    // for later tests.
    GameManager::SetEnableRecordMode(false);
#else
    EXPECT_FALSE(overlay->activeSelf());
#endif
}

TEST(BenzierTest, QuadraticCurvePassesItsEndsAndPullsTowardItsControlPoint) {
    const engine::Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 0};
    EXPECT_EQ(Benzier::BenzierCalculator(0, p0, p1, p2), p0);
    EXPECT_EQ(Benzier::BenzierCalculator(1, p0, p1, p2), p2);
    // At 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 =
    // 1, half the height of the control point.
    const engine::Vec3 mid = Benzier::BenzierCalculator(0.5f, p0, p1, p2);
    EXPECT_FLOAT_EQ(mid.x, 1.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.0f);
}

}  // namespace
