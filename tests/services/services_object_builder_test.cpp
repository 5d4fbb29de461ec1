/*
 * Builds the service objects in a test world and checks the tree that comes back. The fixture
 * resets the process-wide hooks a build relies on: the bridge's sink, the Firebase flag and the
 * installed cloud service. A property set on the framework's bridge is then followed to the
 * recording cloud object.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/analytics/AnalyticsBridge.h"
#include "framework/threading/ThreadingManager.h"
#include "platform/analytics/CloudAnalytics.h"
#include "platform/analytics/FakeCloudAnalytics.h"
#include "services/ServicesObjectBuilder.h"
#include "services/adjust/AdjustManager.h"
#include "services/analytics/TrackerController.h"
#include "services/facebook/FacebookManager.h"
#include "services/firebase/FirebaseManager.h"
#include "support/TestWorld.h"

using MyManager::ServicesObjectBuilder;

namespace {
class ServicesObjectBuilderTest : public WorldTest {
  protected:
    // These three settings are static and outlive the world, so they are reset here or the next
    // test would start with them.
    void TearDown() override {
        MyManager::Analytics::AnalyticsBridge::SetUserPropertySink({});
        MyManager::Plugin::Firebase::FirebaseManager::SetIsInitialized(false);
        platform::analytics::CloudAnalytics::Install(nullptr);
        WorldTest::TearDown();
    }
};
}  // namespace

TEST_F(ServicesObjectBuilderTest, BuildsOnePersistentTreeThatCarriesTheFrameworksUserProperties) {
    auto fake = std::make_unique<platform::analytics::FakeCloudAnalytics>();
    // Taken before the move, because Install receives the ownership and the test still has to read
    // what was recorded.
    auto* cloud = fake.get();
    platform::analytics::CloudAnalytics::Install(std::move(fake));
    MyManager::Plugin::Firebase::FirebaseManager::SetIsInitialized(true);
    world->CreateGameObject("ThreadingManager")->AddComponent<MyManager::Threading::ThreadingManager>();

    auto objects = ServicesObjectBuilder::Build(*world);
    // Checked first, since a null member would equal a null Instance() below and pass unnoticed.
    ASSERT_NE(objects.trackerController, nullptr);
    ASSERT_NE(objects.facebookManager, nullptr);
    ASSERT_NE(objects.adjustManager, nullptr);
    ASSERT_NE(objects.sdkPump, nullptr);
    EXPECT_TRUE(world->IsPersistent(objects.root));
    EXPECT_EQ(Analytics::TrackerController::Instance(), objects.trackerController);
    EXPECT_EQ(MyManager::Plugin::Face::FacebookManager::Instance(), objects.facebookManager);
    EXPECT_EQ(MyManager::Plugin::MAdjust::AdjustManager::Instance(), objects.adjustManager);

    auto again = ServicesObjectBuilder::Build(*world);
    EXPECT_EQ(again.root, objects.root);
    EXPECT_EQ(again.trackerController, objects.trackerController);

    // Nothing in this test installs the sink itself, so delivery shows that Build connected it.
    // The exact comparison also shows that the second Build did not make the property arrive
    // twice.
    MyManager::Analytics::AnalyticsBridge::SetUserProperty("user_type", "11");
    EXPECT_EQ(cloud->userProperties, (std::vector<std::pair<std::string, std::string>>{{"user_type", "11"}}));
}
