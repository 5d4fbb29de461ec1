/*
 * Tests that the core manager late-starts the feature managers in a fixed order, skips absent
 * ones, and saves the player's record when the application asks for it. Spies derived from the
 * real managers write their labels to a shared list and then do the real work, so order and
 * resulting state can be checked together. The record has to be loaded before the core manager's
 * late start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameCoreTestScene.h"
#include "framework/app/GameManager.h"
#include "framework/data/DataUtilities.h"

namespace {
// Shared by the spies of every manager type and longer-lived than a test, so the fixture's SetUp
// clears it.
std::vector<std::string> g_order;

// Each manager of the core start-up, noting when it is late-started.
template <class Manager>
class Spy : public Manager {
  public:
    // The default label allows creation without arguments through AddComponent; AddSpy fills in
    // the real one afterwards.
    explicit Spy(std::string label = "") : label(std::move(label)) {}
    void LateStart() override {
        // Noted before the base call, so the list gives the order in which the late starts begin.
        g_order.push_back(label);
        Manager::LateStart();
    }
    std::string label;
};

class CoreStartupTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        g_order.clear();
    }
    template <class Manager>
    void AddSpy(const std::string& label) {
        auto* spy = world->CreateGameObject(label)->AddComponent<Spy<Manager>>();
        spy->label = label;
    }
};
}  // namespace

TEST_F(CoreStartupTest, LateStartsTheFeatureManagersInTheirOrder) {
    dataManager = Add<GameCoreDataManager>("GameCoreDataManager");
    coreManager = Add<GameCoreManager>("GameCoreManager");
    // Created in another order than the start-up's, so the order comes from the core manager.
    AddSpy<ChestManager>("Chest");
    AddSpy<ThemeManager>("Theme");
    AddSpy<DailyChallengeManager>("DailyChallenge");
    AddSpy<UnlimitedRewardsManager>("UnlimitedRewards");
    AddSpy<JigsawManager>("Jigsaw");
    AddSpy<FinanceManager>("Finance");
    AddSpy<RewardedManager>("Rewarded");
    AddSpy<InventoryManager>("Inventory");
    Frames(1);
    LoadRecord();
    EXPECT_FALSE(coreManager->IsInitialized());

    coreManager->LateStart();
    // This is the exact reverse of the creation order above, so creation order cannot produce it
    // by chance.
    EXPECT_EQ(g_order, (std::vector<std::string>{"Inventory", "Rewarded", "Finance", "Jigsaw",
                                                 "UnlimitedRewards", "DailyChallenge", "Theme", "Chest"}));
    EXPECT_TRUE(coreManager->IsInitialized());
    EXPECT_TRUE(FinanceManager::Instance()->IsInitialized());
    EXPECT_TRUE(RewardedManager::Instance()->IsInitialized());
    // The inventory only passes the start on.
    EXPECT_FALSE(InventoryManager::Instance()->IsInitialized());
    EXPECT_TRUE(ChestManager::Instance()->IsInitialized());
}

TEST_F(CoreStartupTest, MissingManagersAreSkipped) {
    dataManager = Add<GameCoreDataManager>("GameCoreDataManager");
    coreManager = Add<GameCoreManager>("GameCoreManager");
    AddSpy<FinanceManager>("Finance");
    AddSpy<InventoryManager>("Inventory");
    Frames(1);
    LoadRecord();
    coreManager->LateStart();
    EXPECT_EQ(g_order, (std::vector<std::string>{"Inventory", "Finance"}));
    EXPECT_TRUE(coreManager->IsInitialized());
    EXPECT_NE(Core().financeData, nullptr);
    // With no chest manager in the scene its part of the record stays null, while the finance
    // manager's part exists.
    EXPECT_EQ(Core().chestData, nullptr);
}

TEST_F(CoreStartupTest, SavesOnTheApplicationSaveEventOnceStartedAndStopsWithTheManager) {
    StartCore();
    EXPECT_EQ(GameManager::OnSaveGameDatas.ListenerCount(), 1u);
    GameCoreAPI::IncreaseItem(ItemType::Hint, 4);
    GameManager::OnSaveGameDatas.Invoke();
    auto saved = MyManager::DataSystem::DataUtilities::LoadData<GameCoreData>("GameCoreData");
    ASSERT_TRUE(saved.IsCompleted());
    // The 7 hints are the 4 just added to the 3 held after the start.
    EXPECT_EQ(saved.Data()->HintAmount(), 7);

    world->DestroyImmediate(&coreManager->gameObject());
    // The component behind coreManager is gone by now, so the check reads the static event and not
    // the pointer.
    EXPECT_EQ(GameManager::OnSaveGameDatas.ListenerCount(), 0u);
}

TEST_F(CoreStartupTest, ACopyOfThePersistentCoreManagerNeitherSavesNorStays) {
    StartCore();
    Add<GameCoreManager>("GameCoreManager copy");
    Frames(2);
    // A copy that had subscribed as well would make this 2, and one save event would then be
    // handled twice.
    EXPECT_EQ(GameManager::OnSaveGameDatas.ListenerCount(), 1u);
    EXPECT_EQ(world->FindObjectsOfType<GameCoreManager>().size(), 1u);
}

TEST_F(CoreStartupTest, TheShopManagerOnlyMarksItselfReady) {
    auto* shop = Add<ShopManager>("ShopManager");
    EXPECT_FALSE(shop->IsInitialized());
    // The core start-up is left out on purpose of this test: the shop manager becomes ready
    // without a loaded record.
    shop->LateStart();
    EXPECT_TRUE(shop->IsInitialized());
}
