/*
 * Runs the local store through start-up, purchase, confirmation and restart, and checks its
 * answers, its receipts and the ledger it keeps on disk. Without a window, purchases are answered
 * from a scripted list of outcomes; with one, a dialog asks and its buttons decide. Answers arrive
 * through a listener after simulated delays, so tests advance time before they look. A successful
 * purchase stays pending in the ledger until it is confirmed, and what the ledger holds carries
 * over to the next store in the same data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/store/LocalStoreConfig.h"
#include "platform/store/LocalStoreDialog.h"
#include "platform/store/LocalStoreLedger.h"
#include "platform/store/LocalStoreSdk.h"
#include "platform/store/ReceiptSignature.h"
#include "support/TestWorld.h"

namespace {
using namespace platform::store;

// The same key signs and verifies, so receipts from the store can be checked here without asking
// it.
constexpr const char* kKey = "test-signing-key";

// Writes down every answer of the store, as the game's listener would receive it.
struct Recorder : StoreListener {
    // The texts are compared whole or by their beginning in the tests, so changing their wording
    // means changing the expectations too.
    std::vector<std::string> lines;
    std::vector<Product> purchases;
    void OnInitialized() override { lines.push_back("initialized"); }
    void OnInitializeFailed(InitializationFailureReason r) override {
        lines.push_back(std::string("init failed ") + ReasonName(r));
    }
    void ProcessPurchase(const Product& p) override {
        lines.push_back("purchased " + p.id() + " " + p.transactionID);
        purchases.push_back(p);
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
        // The suffix shows that a failure carried a receipt, which is how the duplicate test tells
        // an owned product from a plain refusal.
        lines.push_back("failed " + p.id() + " " + ReasonName(r) + (p.hasReceipt() ? " receipt" : ""));
    }
};

class LocalStoreTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The store gets its turn from this executor, so it has to be ready before a test lets
        // time pass.
        platform::ads::MobileAdsEventExecutor::Initialize();
        // Scripted outcomes are the default; the dialog tests switch the window on themselves.
        platform::ads::LocalAdCard::OverrideHasWindow(false);
    }
    void TearDown() override {
        // The store goes before the world, because an open dialog of the store is an object in
        // that world.
        StoreSdk::Install(nullptr);
        platform::ads::LocalAdCard::OverrideHasWindow(std::nullopt);
        WorldTest::TearDown();
    }
    static LocalStoreCatalog Catalog() {
        LocalStoreCatalog c;
        c.products = {{"coin.pack1", ProductType::Consumable, "250 Coins", "coins", "$0.99"},
                      {"remove.ads", ProductType::NonConsumable, "Remove Ads", "no ads", "$2.99"}};
        return c;
    }
    LocalStoreConfig Config(std::vector<std::string> outcomes = {}) {
        LocalStoreConfig c;
        // The tests wait 0.6 s for the start and 0.3 s for an answer, a little more than these two
        // delays. Raising either one means raising the waits.
        c.initializeSeconds = 0.5;
        c.answerSeconds = 0.25;
        c.signingKey = kKey;
        for (const std::string& name : outcomes) {
            ScriptedOutcome o;
            // A misspelt outcome fails the test here, so it cannot pass unnoticed as some other
            // outcome.
            EXPECT_TRUE(ScriptedOutcome::Parse(name, o)) << name;
            c.headlessOutcomes.push_back(o);
        }
        return c;
    }
    // A store started as the game starts it, after its start-up delay.
    LocalStoreSdk& Start(LocalStoreConfig config) {
        Make(std::move(config), Catalog());
        // A new recorder for each start, so its lines hold only this run and "initialized" is
        // normally at index 0.
        listener = std::make_shared<Recorder>();
        store->Initialize(listener);
        Seconds(0.6);
        return *store;
    }
    // The ledger as another run would read it.
    static LocalStoreLedger Reread() {
        // Loads from disk into a separate object, so a check on it proves that the change was
        // saved and not just held in memory.
        LocalStoreLedger l;
        l.Load();
        return l;
    }

    // Installed, so the per-frame executor gives it its turn.
    void Make(LocalStoreConfig config, LocalStoreCatalog catalog) {
        auto made = std::make_unique<LocalStoreSdk>(std::move(config), std::move(catalog));
        // The pointer is taken before ownership moves to StoreSdk. It is only borrowed, and the
        // next Install makes it stale.
        store = made.get();
        StoreSdk::Install(std::move(made));
    }

    LocalStoreSdk* store = nullptr;
    std::shared_ptr<Recorder> listener;
};

TEST_F(LocalStoreTest, StartsAfterItsDelayAndSellsNothingBefore) {
    Make(Config(), Catalog());
    listener = std::make_shared<Recorder>();
    store->Initialize(listener);
    // Asked before the start has finished: it is refused, not queued, and the refusal is recorded
    // ahead of "initialized".
    store->InitiatePurchase("coin.pack1");
    Seconds(0.3);
    EXPECT_FALSE(store->IsInitialized());
    EXPECT_TRUE(store->Products().empty());
    // 0.3 s was short of the 0.5 s delay; 0.6 s in all is past it.
    Seconds(0.3);
    EXPECT_TRUE(store->IsInitialized());
    EXPECT_EQ(listener->lines,
              (std::vector<std::string>{"failed coin.pack1 PurchasingUnavailable", "initialized"}));
    ASSERT_EQ(store->Products().size(), 2u);
}

TEST_F(LocalStoreTest, AnEmptyCatalogueFailsTheStart) {
    Make(Config(), LocalStoreCatalog{});
    listener = std::make_shared<Recorder>();
    store->Initialize(listener);
    // The failure also waits for the start-up delay, so the test lets the same time pass as for a
    // good start.
    Seconds(0.6);
    EXPECT_FALSE(store->IsInitialized());
    EXPECT_EQ(listener->lines, (std::vector<std::string>{"init failed NoProductsAvailable"}));
}

TEST_F(LocalStoreTest, HeadlessSuccessIsSignedKeptPendingUntilConfirmedAndAnsweredLater) {
    Start(Config({"success"}));
    store->InitiatePurchase("coin.pack1");
    EXPECT_TRUE(listener->purchases.empty()) << "answers come later, never inside the call";
    Seconds(0.3);
    ASSERT_EQ(listener->purchases.size(), 1u);
    const Product& p = listener->purchases[0];
    auto receipt = Receipt::Parse(p.receipt);
    ASSERT_TRUE(receipt);
    EXPECT_TRUE(receipt->Verify(kKey));
    // The right key alone must pass; a receipt that verified with any key would prove nothing.
    EXPECT_FALSE(receipt->Verify("another key"));
    EXPECT_EQ(receipt->productID, "coin.pack1");
    EXPECT_EQ(receipt->transactionID, p.transactionID);

    // Paid but not yet confirmed: the entry has to be on disk now, so that a crash before the game
    // grants the coins cannot lose the purchase.
    ASSERT_EQ(Reread().Pending().size(), 1u);
    store->ConfirmPendingPurchase(p.transactionID);
    // Confirming removes the entry from the file at once, with no frame in between.
    EXPECT_TRUE(Reread().Pending().empty());
    EXPECT_TRUE(Reread().Owned().empty()) << "a consumable is never owned";
}

TEST_F(LocalStoreTest, ScriptedHeadlessOutcomes) {
    struct Case {
        const char* outcome;
        const char* line;
    };
    const Case cases[] = {
        {"cancel", "failed coin.pack1 UserCancelled"},
        {"PaymentDeclined", "failed coin.pack1 PaymentDeclined"},
        {"PurchasingUnavailable", "failed coin.pack1 PurchasingUnavailable"},
        {"ExistingPurchasePending", "failed coin.pack1 ExistingPurchasePending"},
        {"ProductUnavailable", "failed coin.pack1 ProductUnavailable"},
        {"SignatureInvalid", "failed coin.pack1 SignatureInvalid"},
        {"Unknown", "failed coin.pack1 Unknown"},
        {"duplicate", "failed coin.pack1 DuplicateTransaction"},
    };
    for (const Case& c : cases) {
        // Each round starts a new store over the same ledger, so none may leave a pending entry.
        // Otherwise a later round would fail for that reason and not for its scripted one.
        Start(Config({c.outcome}));
        store->InitiatePurchase("coin.pack1");
        Seconds(0.3);
        EXPECT_EQ(listener->lines.back(), c.line) << c.outcome;
        EXPECT_TRUE(Reread().Pending().empty()) << c.outcome;
    }
}

TEST_F(LocalStoreTest, WithoutAScriptNobodyAgreedSoTheDefaultCancels) {
    Start(Config());
    store->InitiatePurchase("coin.pack1");
    Seconds(0.3);
    // With no window and an empty script the answer is a cancel, so a headless run never buys by
    // accident.
    EXPECT_EQ(listener->lines.back(), "failed coin.pack1 UserCancelled");
}

TEST_F(LocalStoreTest, RefusesUnknownProductsAndASecondPurchaseWhileOneIsPending) {
    // Two successes are scripted, so the refusal of the second purchase cannot come from the
    // script running out.
    Start(Config({"success", "success"}));
    store->InitiatePurchase("no.such.product");
    store->InitiatePurchase("coin.pack1");
    Seconds(0.3);
    // The first purchase was never confirmed, and that alone blocks this one.
    store->InitiatePurchase("coin.pack1");
    Seconds(0.3);
    // Index 0 is "initialized", so the unknown product's refusal comes next, ahead of the
    // purchase.
    EXPECT_EQ(listener->lines[1], "failed no.such.product ProductUnavailable");
    EXPECT_EQ(listener->lines.back(), "failed coin.pack1 ExistingPurchasePending");
}

TEST_F(LocalStoreTest, OwnedNonConsumableShowsItsReceiptAndBuyingAgainIsADuplicateWithIt) {
    Start(Config({"success"}));
    store->InitiatePurchase("remove.ads");
    Seconds(0.3);
    ASSERT_EQ(listener->purchases.size(), 1u);
    const std::string tx = listener->purchases[0].transactionID;
    // Confirming a non-consumable ends its pending state but keeps it owned, with the same
    // transaction id and receipt.
    store->ConfirmPendingPurchase(tx);
    auto owned = store->WithID("remove.ads");
    ASSERT_TRUE(owned);
    EXPECT_EQ(owned->transactionID, tx);
    EXPECT_TRUE(owned->hasReceipt());
    EXPECT_FALSE(store->WithID("coin.pack1")->hasReceipt());

    // The only scripted success is used up, so without the ownership check this would end as
    // UserCancelled. DuplicateTransaction shows that ownership was looked at first.
    store->InitiatePurchase("remove.ads");
    Seconds(0.3);
    EXPECT_EQ(listener->lines.back(), "failed remove.ads DuplicateTransaction receipt");
}

TEST_F(LocalStoreTest, UnconfirmedTransactionsComeBackAtTheNextStartAndOwnershipStays) {
    Start(Config({"success", "success"}));
    store->InitiatePurchase("coin.pack1");
    Seconds(0.3);
    // The coins are confirmed and the ad removal below is not, so the next run has one transaction
    // of each kind to tell apart.
    store->ConfirmPendingPurchase(listener->purchases[0].transactionID);
    store->InitiatePurchase("remove.ads");
    Seconds(0.3);
    const std::string unconfirmed = listener->purchases[1].transactionID;

    // the next run of the game
    Start(Config());
    // Only the unconfirmed purchase is handed out again, after "initialized" and under its old id.
    // The confirmed coins must not come back, or the player would get them twice.
    EXPECT_EQ(listener->lines,
              (std::vector<std::string>{"initialized", "purchased remove.ads " + unconfirmed}));
    // The receipt is there although the transaction is still unconfirmed.
    EXPECT_TRUE(store->WithID("remove.ads")->hasReceipt());

    // ids never repeat across runs
    store->config().headlessOutcomes.push_back(
        {ScriptedOutcome::Kind::Success, PurchaseFailureReason::Unknown});
    // This run started without a script, so the outcome added above is what lets the purchase
    // succeed.
    store->InitiatePurchase("coin.pack1");
    Seconds(0.3);
    EXPECT_NE(listener->purchases.back().transactionID, unconfirmed);
}

TEST_F(LocalStoreTest, DamagedLedgerIsSetAsideAndTheStoreStartsEmpty) {
    // The object is never closed, so the file cannot be parsed.
    ASSERT_TRUE(engine::Files::WriteAtomic(LocalStoreLedger::Path(), "{\"pending\": 7"));
    engine::LogCapture log;
    Start(Config());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, LocalStoreLedger::kDamaged));
    // The damaged file is kept under another name, so its content can still be looked at after the
    // store has started over.
    EXPECT_TRUE(std::filesystem::exists(LocalStoreLedger::Path() + ".damaged"));
    EXPECT_EQ(listener->lines, (std::vector<std::string>{"initialized"}));
}

TEST_F(LocalStoreTest, DialogAsksWithThePlainStoreTextAndAnswersWithTheButtons) {
    platform::ads::LocalAdCard::OverrideHasWindow(true);
    struct Case {
        bool buy;
        const char* dialogFailure;
        const char* line;
    };
    const Case cases[] = {
        {true, "", "purchased coin.pack1"},
        {false, "", "failed coin.pack1 UserCancelled"},
        {true, "PaymentDeclined", "failed coin.pack1 PaymentDeclined"},
    };
    for (const Case& c : cases) {
        LocalStoreConfig config = Config();
        // Turns a press on Buy into the named failure; left empty, Buy succeeds.
        config.dialogFailure = c.dialogFailure;
        Start(config);
        store->InitiatePurchase("coin.pack1");
        // The dialog opens inside InitiatePurchase, so it is there without running a frame.
        LocalStoreDialog* dialog = store->openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->questionText()->text, "Buy 250 Coins for $0.99?");
        EXPECT_FALSE(dialog->questionText()->richText);
        (c.buy ? dialog->buyButton() : dialog->cancelButton())->onClick.Invoke();
        Seconds(0.3);
        // The dialog has to be gone once the answer is in.
        EXPECT_EQ(store->openDialog(), nullptr);
        // rfind with position 0 tests only the beginning, because a success line ends with a
        // transaction id that differs each time.
        EXPECT_EQ(listener->lines.back().rfind(c.line, 0), 0u) << listener->lines.back();
        // The rounds share one ledger; a coin purchase left pending would make the next round fail
        // as ExistingPurchasePending.
        for (const Product& p : listener->purchases)
            store->ConfirmPendingPurchase(p.transactionID);
    }
}

TEST_F(LocalStoreTest, ADialogGoesWithItsStore) {
    platform::ads::LocalAdCard::OverrideHasWindow(true);
    Start(Config());
    store->InitiatePurchase("coin.pack1");
    ASSERT_NE(world->Find(LocalStoreDialog::kObjectName), nullptr);
    StoreSdk::Install(nullptr);
    // Install has just destroyed the store, so the borrowed pointer is cleared before anything can
    // use it.
    store = nullptr;
    // The dialog object leaves the world only once a frame has run.
    Frames(1);
    EXPECT_EQ(world->Find(LocalStoreDialog::kObjectName), nullptr);
}

TEST_F(LocalStoreTest, TestStoreModeMarksItsReceiptsAndItsDialog) {
    platform::ads::LocalAdCard::OverrideHasWindow(true);
    Start(Config());
    // Set before the purchase, because the receipt takes its store name when the purchase is made.
    store->SetTestStoreMode(true);
    store->InitiatePurchase("coin.pack1");
    ASSERT_NE(store->openDialog(), nullptr);
    store->openDialog()->buyButton()->onClick.Invoke();
    Seconds(0.3);
    ASSERT_EQ(listener->purchases.size(), 1u);
    EXPECT_EQ(Receipt::Parse(listener->purchases[0].receipt)->store, LocalStoreSdk::kTestStoreName);
}

TEST_F(LocalStoreTest, ReceiptsBreakWhenAnyFieldChanges) {
    const std::string text = Receipt::Signed("LocalStore", "LOCAL.1", "coin.pack1", kKey);
    auto r = Receipt::Parse(text);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Verify(kKey));
    // Walks over the three fields through member pointers. Each round starts from a fresh copy, so
    // exactly one field differs, for example "LOCAL.1" becoming "LOCAL.11".
    for (std::string Receipt::*field : {&Receipt::store, &Receipt::transactionID, &Receipt::productID}) {
        Receipt altered = *r;
        altered.*field += "1";
        EXPECT_FALSE(altered.Verify(kKey));
    }
    EXPECT_FALSE(r->Verify(""));
    EXPECT_FALSE(Receipt::Parse("not json"));
    // Valid JSON is not enough: a store name that is a number gives no receipt at all.
    EXPECT_FALSE(Receipt::Parse("{\"Store\": 1}"));
}

TEST_F(LocalStoreTest, ConfigIgnoresUnknownOutcomesAndTheCatalogueSkipsBadEntries) {
    engine::LogCapture log;
    LocalStoreConfig c;
    // One bad name does not spoil the rest: "explode" is dropped with a warning, the two others
    // stay, and Apply still succeeds.
    ASSERT_TRUE(c.Apply(R"({"headlessOutcomes": ["success", "explode", "cancel"], "signingKey": "k"})"));
    EXPECT_EQ(c.headlessOutcomes.size(), 2u);
    EXPECT_TRUE(log.Contains(LocalStoreConfig::kBadOutcome));
    // Text that is not an object is refused as a whole and leaves the earlier settings untouched,
    // so the key is still "k".
    EXPECT_FALSE(c.Apply("[1, 2]"));
    EXPECT_EQ(c.signingKey, "k");

    // Of the four entries only "a" is kept. An empty id, an unsupported type and a bare number
    // each cost one warning, which makes 3.
    LocalStoreCatalog catalog = LocalStoreCatalog::Parse(
        R"({"products": [{"id": "a", "type": "Consumable"}, {"id": "", "type": "Consumable"},
                         {"id": "b", "type": "Subscription"}, 5]})");
    ASSERT_EQ(catalog.products.size(), 1u);
    EXPECT_EQ(catalog.products[0].id, "a");
    EXPECT_EQ(log.Count(LocalStoreCatalog::kBadEntry), 3);
}

TEST_F(LocalStoreTest, TheShippedCatalogueHasEveryProductOfTheGame) {
    LocalStoreCatalog catalog = LocalStoreCatalog::Load();
    // The count is fixed on purpose: adding or removing a product means changing it here too.
    EXPECT_EQ(catalog.products.size(), 26u);
    for (const ProductDefinition& d : catalog.products) {
        // Title and price make up the question in the purchase dialog, so a blank one would show
        // as a gap there.
        EXPECT_FALSE(d.title.empty()) << d.id;
        EXPECT_FALSE(d.price.empty()) << d.id;
    }
}

}  // namespace
