#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/core/DontDestroySingletonAbstract.h"
#include "framework/core/SingletonAbstract.h"
#include "framework/core/SingletonComponent.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
class SceneManagerA : public SingletonAbstract<SceneManagerA> {
  public:
    int lateAwakes = 0;
    void LateStart() override { isInitialized = true; }

  protected:
    void LateAwake() override { ++lateAwakes; }
};

class KeeperB : public DontDestroySingletonAbstract<KeeperB> {
  public:
    int lateAwakes = 0;
    int state = 0;
    void LateStart() override { isInitialized = true; }

  protected:
    void LateAwake() override { ++lateAwakes; }
};

class AdsManager : public SingletonComponent<AdsManager> {};

class SingletonTest : public WorldTest {};
}  // namespace

TEST_F(SingletonTest, SecondSceneSingletonStaysUnregisteredAndNeverTakesOver) {
    auto* a = world->CreateGameObject("a")->AddComponent<SceneManagerA>();
    auto* b = world->CreateGameObject("b")->AddComponent<SceneManagerA>();
    EXPECT_EQ(SceneManagerA::Instance(), a);
    EXPECT_EQ(a->lateAwakes, 1);
    EXPECT_EQ(b->lateAwakes, 0);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_FALSE(a->IsInitialized());
    a->LateStart();
    EXPECT_TRUE(a->IsInitialized());
    world->DestroyImmediate(&b->gameObject());
    EXPECT_EQ(SceneManagerA::Instance(), a);
    world->DestroyImmediate(&a->gameObject());
    EXPECT_EQ(SceneManagerA::Instance(), nullptr);
}

TEST_F(SingletonTest, ReloadedPersistentSingletonDestroysItsCopy) {
    world->RegisterScene("loading",
                         [](World& w) { w.CreateGameObject("GameManager")->AddComponent<KeeperB>(); });
    world->RegisterScene("main", [](World& w) { w.CreateGameObject("other"); });
    world->LoadScene("loading");
    KeeperB* first = KeeperB::Instance();
    ASSERT_NE(first, nullptr);
    first->state = 5;
    first->LateStart();
    world->LoadScene("main");
    world->LoadScene("loading");
    Frames(1);
    EXPECT_EQ(KeeperB::Instance(), first);
    EXPECT_EQ(first->state, 5);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_EQ(world->FindObjectsOfType<KeeperB>().size(), 1u);
    EXPECT_FALSE(first->IsQuitting());
}

TEST_F(SingletonTest, LazySingletonIsCreatedOnFirstUseAndDuplicatesDestroyThemselves) {
    EXPECT_FALSE(AdsManager::IsInstanceExisting());
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->gameObject().name(), "AdsManager");
    EXPECT_TRUE(AdsManager::IsInstanceExisting());
    EXPECT_TRUE(world->IsPersistent(&ads->gameObject()));
    LogCapture log;
    Ref<GameObject> dup(world->CreateGameObject("copy"));
    dup->AddComponent<AdsManager>();
    EXPECT_FALSE(dup);
    EXPECT_TRUE(log.Contains("Duplicate Singleton: Destroy copy"));
    world->DestroyImmediate(&ads->gameObject());
    EXPECT_FALSE(AdsManager::IsInstanceExisting());
}
