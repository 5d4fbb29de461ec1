/*
 * Registers two small scenes, lets the callback of the first build the manager tree into
 * `objects`, and then moves between scenes to see what is still alive. Handles and singletons are
 * compared before and after each load, so a manager that was destroyed or built twice shows up as
 * a different pointer. A second test skips the frames and calls the start-up methods by hand, the
 * data managers first and then the managers that follow them. Both tests need the offline mode
 * that the set-up asserts.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/AppObjectBuilder.h"
#include "framework/networking/CheckIpInfomation.h"
#include "framework/networking/CheckNetworking.h"
#include "framework/networking/CheckRealTime.h"
#include "framework/remote/GameRemoteDataManager.h"
#include "framework/remote/GameRemoteManager.h"
#include "framework/settings/GameSettingDataManager.h"
#include "framework/settings/GameSettingManager.h"
#include "framework/settings/graphic/GraphicSettingManager.h"
#include "framework/threading/ThreadingManager.h"
#include "support/TestWorld.h"

using namespace MyManager;

namespace {
class AppObjectBuilderTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(engine::Application::offline());  // this test never leaves the machine
        // The callback runs on each load of this scene and overwrites `objects`, which lets a test
        // compare the result of a second build with handles kept from the first.
        world->RegisterScene("Loading", [this](engine::World& w) {
            w.CreateGameObject("LoadingScreen");
            objects = AppObjectBuilder::Build(w);
        });
        world->RegisterScene("Main", [](engine::World& w) { w.CreateGameObject("MainManager"); });
    }
    AppObjects objects;
};
}  // namespace

TEST_F(AppObjectBuilderTest, ManagersOfTheLoadingSceneSurviveTheMainSceneLoad) {
    world->LoadScene("Loading");
    Frames(2);
    // The handles are taken before the scene change because a raw pointer in `objects` would stay
    // non-null even if its target were destroyed.
    engine::Ref<engine::GameObject> root(objects.root);
    engine::Ref<Threading::ThreadingManager> queue(objects.threadingManager);
    engine::Ref<GameSetting::GameSettingDataManager> settings(objects.gameSettingDataManager);
    engine::Ref<GameRemote::GameRemoteDataManager> remote(objects.gameRemoteDataManager);
    engine::Ref<Networking::CheckNetworking> network(objects.checkNetworking);
    engine::Ref<Networking::CheckRealTime> clock(objects.checkRealTime);
    engine::Ref<Networking::CheckIpInfomation> ip(objects.checkIpInfomation);
    EXPECT_FALSE(objects.gameRemoteDataManager->txtAdConfig.empty());
    EXPECT_EQ(objects.checkNetworking->settings.hosts.size(), 8u);
    EXPECT_TRUE(world->IsPersistent(objects.root));

    world->LoadScene("Main");
    Frames(2);
    // This stops the test on a dead handle, since the lines below read through these pointers.
    ASSERT_TRUE(root && queue && settings && remote && network && clock && ip);
    // The loading screen was made in the same scene but not made persistent, so its absence proves
    // that the scene really was unloaded.
    EXPECT_EQ(world->Find("LoadingScreen"), nullptr);
    EXPECT_EQ(GameSetting::GameSettingDataManager::Instance(), settings.Get());
    EXPECT_EQ(GameSetting::GameSettingManager::Instance(), objects.gameSettingManager);
    EXPECT_EQ(GameSetting::Graphic::GraphicSettingManager::Instance(), objects.graphicSettingManager);
    EXPECT_EQ(GameRemote::GameRemoteManager::Instance(), objects.gameRemoteManager);
    EXPECT_EQ(Networking::CheckRealTime::Instance(), clock.Get());
    // These five sit directly under the persistent root, so they live and die with it. The clock
    // is not in the list, and its parent is not tested here.
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             queue.Get(), settings.Get(), remote.Get(), network.Get(), ip.Get()})
        EXPECT_EQ(&c->transform().parent()->gameObject(), root.Get());

    // Loading the first scene again finds the same tree instead of making a second one.
    world->LoadScene("Loading");
    EXPECT_EQ(objects.root, root.Get());
    EXPECT_EQ(objects.checkRealTime, clock.Get());

    // Offline: the checks run but report no network and keep the device clock.
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_FALSE(Networking::CheckNetworking::Networkable());
    EXPECT_TRUE(clock->isOfflineTime());
}

TEST_F(AppObjectBuilderTest, TheBuiltManagersStartUpInTheirOrder) {
    world->LoadScene("Loading");
    // Both calls are expected to be complete on return, as no frame runs between here and the
    // `LateStart` calls that come after them.
    auto a = objects.gameSettingDataManager->TStart();
    auto b = objects.gameRemoteDataManager->TStart();
    ASSERT_TRUE(a.IsCompleted() && b.IsCompleted());
    objects.gameSettingManager->LateStart();
    objects.gameRemoteManager->LateStart();
    EXPECT_TRUE(objects.gameSettingManager->IsInitialized());
    // Nothing here starts the graphic manager directly; it has to be ready as a result of the
    // steps above.
    EXPECT_TRUE(objects.graphicSettingManager->IsInitialized());
    EXPECT_TRUE(objects.gameRemoteManager->IsInitialized());
    ASSERT_NE(GameRemote::GameRemoteAdConfig::Instance(), nullptr);
    EXPECT_EQ(GameRemote::GameRemoteAdConfig::Instance()->type_user, "Organic");
}
