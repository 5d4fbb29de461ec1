#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "framework/data/DataUtilities.h"
#include "monetisation/IapTestWorld.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/store/LocalStoreLedger.h"
#include "platform/store/LocalStoreSdk.h"

namespace {
using platform::store::LocalStoreConfig;
using platform::store::LocalStoreLedger;
using platform::store::LocalStoreSdk;
using platform::store::ScriptedOutcome;

// A run that dies after the grant is saved and before the store hears of it.
class KilledBeforeConfirm : public LocalStoreSdk {
  public:
    using LocalStoreSdk::LocalStoreSdk;
    void ConfirmPendingPurchase(const std::string&) override { ++dropped; }
    int dropped = 0;
};

// The purchase manager over the desktop store, across runs of the game that share a data folder.
class IapLocalStoreTest : public IapTest {
  protected:
    void SetUp() override {
        IapTest::SetUp();
        platform::ads::LocalAdCard::OverrideHasWindow(false);
    }
    void TearDown() override {
        platform::ads::LocalAdCard::OverrideHasWindow(std::nullopt);
        IapTest::TearDown();
    }
    static LocalStoreConfig Config(bool sells) {
        LocalStoreConfig c;
        c.initializeSeconds = 0.2;
        c.answerSeconds = 0.1;
        c.signingKey = kKey;
        if (sells)
            c.headlessOutcomes.push_back(
                {ScriptedOutcome::Kind::Success, platform::store::PurchaseFailureReason::Unknown});
        return c;
    }
    template <class S = LocalStoreSdk>
    S* Install(bool sells) {
        auto sdk = std::make_unique<S>(Config(sells), platform::store::LocalStoreCatalog::Load());
        S* raw = sdk.get();
        platform::store::StoreSdk::Install(std::move(sdk));
        return raw;
    }
    // One run of the game: the record from the data folder, the economy, the store's start.
    void Run() {
        StartCore();
        StartIap();
        Seconds(0.3);
    }
    // The process ends: every manager of the run is gone, only files remain.
    void Kill() {
        for (const char* name :
             {"GameCoreDataManager", "GameCoreManager", "InventoryManager", "RewardedManager",
              "FinanceManager", "JigsawManager", "UnlimitedRewardsManager", "DailyChallengeManager",
              "ThemeManager", "ChestManager", "IAPManager"})
            while (engine::GameObject* go = world->Find(name))
                world->DestroyImmediate(go);
        platform::store::StoreSdk::Install(nullptr);
        Frames(1);
        // What the run saved is on disk, as at every end of the program.
        MyManager::DataSystem::DataUtilities::Flush();
    }
    static size_t Pending() {
        LocalStoreLedger l;
        l.Load();
        return l.Pending().size();
    }
};

TEST_F(IapLocalStoreTest, KilledBetweenGrantAndConfirmGrantsOnceAtTheNextStart) {
    auto* first = Install<KilledBeforeConfirm>(true);
    Run();
    iap->PurchaseProduct("coin.pack1", nullptr);
    Seconds(0.3);
    ASSERT_EQ(Coins(), 250);
    ASSERT_EQ(first->dropped, 1);
    ASSERT_EQ(Pending(), 1u);
    Kill();

    Install(false);
    Run();
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Purchases(), 1);
    EXPECT_EQ(Pending(), 0u) << "confirmed at last";
}

TEST_F(IapLocalStoreTest, KilledBeforeTheAnswerWasHandledGrantsAtTheNextStart) {
    Install(true);
    Run();
    iap->PurchaseProduct("coin.pack6", nullptr);
    Kill();  // the store has the transaction; the game never heard of it
    ASSERT_EQ(Pending(), 1u);

    Install(false);
    Run();
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(Pending(), 0u);
    Kill();
    Install(false);
    Run();
    EXPECT_EQ(Coins(), 2000);
}

TEST_F(IapLocalStoreTest, RestoreBringsAdRemovalBackOnAnEmptyPlayerRecord) {
    Install(true);
    Run();
    iap->PurchaseProduct("remove.ads", nullptr);
    Seconds(0.3);
    ASSERT_FALSE(Settings::Ads_Enable());
    Kill();

    // a new install: the store account keeps what it owns, the game remembers nothing
    std::filesystem::remove(std::filesystem::path(dataDir) / "GameCoreData.data");
    Settings::SetAds_Enable(true);
    Install(false);
    Run();
    ASSERT_TRUE(Settings::Ads_Enable());
    EXPECT_TRUE(iap->Restore());
    EXPECT_FALSE(Settings::Ads_Enable());
    EXPECT_EQ(Purchases(), 1) << "restoring is not buying";
}

}  // namespace
