/*
 * Runs the purchase manager against a scripted store and checks that each transaction is granted
 * once, saved, and only then confirmed. Buy starts a purchase and lets frames pass until the
 * answer is handled, while Deliver hands over a transaction that no purchase here started. Answers
 * wait until the player record exists, and their receipts are checked before anything is granted.
 * The tests read the outcome from the balances, the purchase count, the popups, the status events
 * and the store's confirmed and pending lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/data/DataUtilities.h"
#include "monetisation/IapTestWorld.h"
#include "monetisation/iap/IAPProductIDs.h"

namespace {
using MyManager::Plugin::IAP::IAPProductIDs;

TEST_F(IapTest, EachProductGrantsItsListInOrderAndCountsOnePurchase) {
    // What one product should change: amounts are differences from before the purchase, and
    // adsEnabled is the setting afterwards. The popup text also fixes the order of the grants,
    // such as hints before coins in the second row.
    struct Case {
        const char* product;
        const char* popup;
        int coins, undo, hint, shuffle;
        bool adsEnabled;
    };
    const Case cases[] = {
        {IAPProductIDs::CoinPack1, "Rewarded IAP Info: 250 Coin", 250, 0, 0, 0, true},
        {IAPProductIDs::QuickItemHintPack2, "Rewarded IAP Info: 7 Hint 550 Coin", 550, 0, 7, 0, true},
        {IAPProductIDs::StarterBundle, "Rewarded IAP Info: 1000 Coin 5 Undo 5 Hint 5 Shuffle", 1000, 5, 5, 5,
         true},
        {IAPProductIDs::ItemShufferPack10, "Rewarded IAP Info: 80 Shuffle", 0, 0, 0, 80, true},
        {IAPProductIDs::RemoveAds, "Rewarded IAP Info: 1 RemoveAds", 0, 0, 0, 0, false},
        {IAPProductIDs::RemoveAds2, "Rewarded IAP Info: 1 RemoveAds 200 Coin", 200, 0, 0, 0, false},
    };
    StartAll();
    // the advertising manager hides the banner on this event
    int bannerHides = 0;
    auto hides = RewardedManager::OnRemoveAdsRewarded.Subscribe([&] { ++bannerHides; });
    int purchases = 0;
    for (const Case& c : cases) {
        // Switched back on for each row, or the first ad removal would hide whether the second one
        // works.
        Settings::SetAds_Enable(true);
        const int coins = Coins(), undo = Core().UndoAmount(), hint = Core().HintAmount(),
                  shuffle = Core().ShuffleAmount();
        rewardPopups.clear();
        ClearPosted();
        Buy(c.product);
        EXPECT_EQ(Coins() - coins, c.coins) << c.product;
        EXPECT_EQ(Core().UndoAmount() - undo, c.undo) << c.product;
        EXPECT_EQ(Core().HintAmount() - hint, c.hint) << c.product;
        EXPECT_EQ(Core().ShuffleAmount() - shuffle, c.shuffle) << c.product;
        EXPECT_EQ(Settings::Ads_Enable(), c.adsEnabled) << c.product;
        EXPECT_EQ(rewardPopups, std::vector<std::string>{c.popup});
        // The count is never reset, so each row must add exactly one to it.
        EXPECT_EQ(Purchases(), ++purchases);
        EXPECT_EQ(IapStatus(), (std::vector<std::string>{std::string(c.product) + " _start",
                                                         std::string(c.product) + " _succeed"}));
        EXPECT_EQ(iap->purchasingCount, 0);
    }
    // Two of the six products remove ads, and each must raise the event once.
    EXPECT_EQ(bannerHides, 2);
    EXPECT_TRUE(Settings::User_IAP());
    EXPECT_EQ(Settings::Type_User(), 4);
    EXPECT_EQ(store->confirmed.size(), std::size(cases));
    EXPECT_TRUE(store->pending.empty());
    EXPECT_TRUE(notices.empty());
}

TEST_F(IapTest, TheGrantIsOnDiskBeforeTheStoreHearsOfIt) {
    StartAll();
    // Minus one means that no coin value was found in the file, which keeps a missing record apart
    // from a saved balance of zero.
    int savedCoins = -1;
    std::vector<std::string> savedIds;
    // Runs while the store is being told, so it sees the file exactly as it stands at that moment.
    // A confirm sent ahead of the save would find the old record here.
    store->onConfirm = [&](const std::string&) {
        auto saved =
            MyManager::DataSystem::DataUtilities::LoadData<GameCoreData>(GameCoreDataManager::fileName);
        // A failed ASSERT leaves only this lambda. The test goes on, and the comparison of
        // savedIds below then fails as well.
        ASSERT_TRUE(saved.Data());
        const FinanceData* finance = saved.Data()->FinanceData();
        savedCoins = finance && finance->coin ? finance->coin->value.Value() : -1;
        for (const auto& t : saved.Data()->iapTransactions)
            savedIds.push_back(t.transactionId);
    };
    Buy(IAPProductIDs::CoinPack2);
    ASSERT_EQ(store->confirmed.size(), 1u);
    EXPECT_EQ(savedIds, store->confirmed);
    EXPECT_EQ(savedCoins, 600);
}

TEST_F(IapTest, AGrantThatCannotBeSavedIsNotConfirmed) {
    StartAll();
    // A directory where the record's file belongs: every save of the record fails.
    const auto file = std::filesystem::path(dataDir) / "GameCoreData.data";
    // The file has to go first, since a directory cannot be created where a regular file stands.
    std::filesystem::remove(file);
    // The inner directory keeps the outer one from being empty, so a plain remove or a rename over
    // it fails too.
    std::filesystem::create_directories(file / "blocked");
    engine::LogCapture log;
    Buy(IAPProductIDs::CoinPack1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, IAPManager::kLogNotSaved));
    // The purchase must stay pending: once confirmed, a grant that never reached the disk would be
    // lost with the process.
    EXPECT_TRUE(store->confirmed.empty());
    EXPECT_EQ(store->pending.size(), 1u) << "the store delivers it again at the next start";
}

TEST_F(IapTest, StoreFailuresShowTheFailurePopupReportTheReasonAndGrantNothing) {
    // DuplicateTransaction is left out because its outcome depends on whether a receipt comes with
    // it; two tests below cover that.
    const Reason reasons[] = {Reason::PurchasingUnavailable,
                              Reason::ExistingPurchasePending,
                              Reason::ProductUnavailable,
                              Reason::SignatureInvalid,
                              Reason::UserCancelled,
                              Reason::PaymentDeclined,
                              Reason::Unknown};
    StartAll();
    for (Reason reason : reasons) {
        notices.clear();
        ClearPosted();
        store->Script({Store::Failure(reason)});
        Buy(IAPProductIDs::CoinPack1);
        const std::string name = platform::store::ReasonName(reason);
        EXPECT_EQ(notices, std::vector<std::string>{"Failed / Purchase Failed!"}) << name;
        EXPECT_EQ(IapStatus(), (std::vector<std::string>{"coin.pack1 _start", "coin.pack1 _fail " + name}));
        // A failure also has to take its purchase off the running count, or later answers would be
        // matched against a count that is too high.
        EXPECT_EQ(iap->purchasingCount, 0);
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Purchases(), 0);
    EXPECT_FALSE(Settings::User_IAP());
    // the switch to purchaser made when the purchase started stays
    EXPECT_EQ(Settings::Type_User(), 4);
}

TEST_F(IapTest, ADuplicateWithAReceiptIsGrantedOnceWithoutCompletionEvents) {
    StartAll();
    // Owning the product gives the duplicate answer a receipt and a transaction id. Without this
    // line the same answer takes the failure path, as the next test shows.
    store->Own(IAPProductIDs::RemoveAds2, "FAKE.OLD");
    store->Script({Store::Duplicate(), Store::Duplicate()});
    Buy(IAPProductIDs::RemoveAds2);
    EXPECT_FALSE(Settings::Ads_Enable());
    EXPECT_EQ(Coins(), 200);
    auto names = CloudEventNames();
    // The goods are granted, but a duplicate is no new sale, so the completion event must stay out
    // of the analytics.
    EXPECT_EQ(std::count(names.begin(), names.end(), "iappurchase_complete"), 0);
    EXPECT_TRUE(notices.empty());

    // the same transaction again: already granted, only confirmed again
    Buy(IAPProductIDs::RemoveAds2);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Purchases(), 1);
    // The repeated answer is confirmed again although it grants nothing; otherwise the store would
    // keep delivering it.
    EXPECT_EQ(store->confirmed, (std::vector<std::string>{"FAKE.OLD", "FAKE.OLD"}));
}

TEST_F(IapTest, ADuplicateWithoutAReceiptTakesTheFailurePath) {
    StartAll();
    store->Script({Store::Duplicate()});
    Buy(IAPProductIDs::RemoveAds);
    // With nothing owned there is no receipt to check, so ads stay on and the answer counts as an
    // ordinary failure.
    EXPECT_TRUE(Settings::Ads_Enable());
    EXPECT_EQ(notices, std::vector<std::string>{"Failed / Purchase Failed!"});
    EXPECT_EQ(IapStatus().back(), "remove.ads _fail DuplicateTransaction");
}

// The transaction id decides whether to grant, not the number of purchases running. That number is
// zero here, which is logged but does not block the grant.
TEST_F(IapTest, EveryTransactionIsGrantedOnceWhateverCountIsRunning) {
    StartAll();
    engine::LogCapture log;
    // A transaction nobody here started (a second device, a pending one): granted all the same.
    store->Deliver(store->Signed(IAPProductIDs::CoinPack1, "FAKE.A"));
    Frames(2);
    EXPECT_EQ(Coins(), 250);
    EXPECT_TRUE(log.Contains(IAPManager::kLogCountZero));
    // Delivered again, by the store or a restart: nothing more.
    store->Deliver(store->Signed(IAPProductIDs::CoinPack1, "FAKE.A"));
    Frames(2);
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Purchases(), 1);
    EXPECT_EQ(Granted(), 1);
    EXPECT_TRUE(log.Contains(IAPManager::kLogAlreadyGranted));
    EXPECT_EQ(store->confirmed, (std::vector<std::string>{"FAKE.A", "FAKE.A"}));
}

TEST_F(IapTest, TwoPurchasesRunningAreBothCountedAndBothGranted) {
    StartAll();
    iap->PurchaseProduct(IAPProductIDs::CoinPack1, nullptr);
    iap->PurchaseProduct(IAPProductIDs::CoinPack2, nullptr);
    // Both are started before any frame runs, so neither answer has been handled yet. Afterwards
    // the coins are 250 + 600 = 850, which shows that neither grant replaced the other.
    EXPECT_EQ(iap->purchasingCount, 2);
    Frames(1);
    Frames(2);
    EXPECT_EQ(iap->purchasingCount, 0);
    EXPECT_EQ(Coins(), 850);
    auto names = CloudEventNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "iappurchase_complete"), 2);
}

TEST_F(IapTest, BeforeTheStoreIsUpAPurchaseReportsInitializationFailAndStillReachesTheStore) {
    // Has to be set before the managers start, because the store otherwise comes up at once.
    store->completeInitializationAtOnce = false;
    StartCore();
    StartIap();
    engine::LogCapture log;
    Buy(IAPProductIDs::CoinPack1);
    EXPECT_EQ(notices, std::vector<std::string>{"Failed / Purchase Failed!"});
    EXPECT_EQ(IapStatus().back(), "coin.pack1 _fail Initialization Fail");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, IapAPI::kLogNotInitialized));
    // The failure is shown to the player, yet the request is still passed on. That is why a late
    // transaction can arrive and has to be granted below.
    EXPECT_EQ(store->purchaseRequests, std::vector<std::string>{"coin.pack1"});
    EXPECT_EQ(iap->purchasingCount, 0);
    EXPECT_EQ(Coins(), 0);

    // a transaction that completes anyway (the store came up meanwhile) is still granted once
    store->CompleteInitialization();
    store->Deliver(store->Signed(IAPProductIDs::CoinPack1, "FAKE.LATE"));
    Frames(2);
    EXPECT_EQ(Coins(), 250);
}

TEST_F(IapTest, AnswersBeforeThePlayerRecordWaitForIt) {
    // Only the purchase manager is started, so there is no player record to put a grant into. The
    // answer is held, and confirming it now would tell the store about coins nobody has received.
    StartIap();
    store->Deliver(store->Signed(IAPProductIDs::CoinPack6, "FAKE.EARLY"));
    Frames(2);
    EXPECT_EQ(iap->WaitingCount(), 1u);
    EXPECT_TRUE(store->confirmed.empty());
    StartCore();
    Frames(1);
    EXPECT_EQ(iap->WaitingCount(), 0u);
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"FAKE.EARLY"});
}

// Each case breaks one part of an otherwise proper transaction and uses an id of its own, so the
// rejection cannot come from the check for ids already granted.
TEST_F(IapTest, ReceiptsThatDoNotCheckOutGrantNothingAndAreLogged) {
    StartAll();
    struct Case {
        const char* name;
        platform::store::Product product;
    };
    platform::store::Product unsigned_ = store->Signed(IAPProductIDs::CoinPack20, "FAKE.1");
    unsigned_.receipt.clear();
    platform::store::Product otherProduct = store->Signed(IAPProductIDs::CoinPack1, "FAKE.2");
    // The receipt still speaks of the 250 coin pack while the product claims to be another one;
    // the signature itself is intact.
    otherProduct.definition.id = IAPProductIDs::CoinPack20;
    platform::store::Product tampered = store->Signed(IAPProductIDs::CoinPack20, "FAKE.3");
    // The replacement has the same length, and the transaction id is changed to match. Product and
    // receipt therefore agree, and only the signature gives the change away.
    tampered.receipt.replace(tampered.receipt.find("FAKE.3"), 6, "FAKE.4");
    tampered.transactionID = "FAKE.4";
    // Changed after the three products above are signed, so they carry the original key and only
    // the last one is signed with another.
    store->signingKey = "someone else's key";
    platform::store::Product wrongKey = store->Signed(IAPProductIDs::CoinPack20, "FAKE.5");
    const Case cases[] = {{"unsigned", unsigned_},
                          {"another product's receipt", otherProduct},
                          {"altered", tampered},
                          {"wrong key", wrongKey}};
    for (const Case& c : cases) {
        // A fresh capture for each case, so the line logged for an earlier rejection cannot
        // satisfy a later one.
        engine::LogCapture log;
        store->Deliver(c.product);
        Frames(2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, IAPManager::kLogReceiptRejected)) << c.name;
    }
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Purchases(), 0);
    EXPECT_TRUE(store->confirmed.empty());
}

TEST_F(IapTest, TheContinuationRunsOnceAndNeverAgain) {
    StartAll();
    int runs = 0;
    Buy("theme.icon.pack1", [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(notices.empty()) << "a theme product is in the catalogue";
    EXPECT_TRUE(rewardPopups.empty()) << "its reward is the theme the screen unlocks";
    EXPECT_EQ(Purchases(), 1);
    // A new transaction id, so this is a real second grant and not a repeat. The continuation
    // belonged to the first purchase and must be gone by now, also for the restore that follows.
    store->Deliver(store->Signed("theme.icon.pack1", "FAKE.AGAIN"));
    Frames(2);
    EXPECT_TRUE(iap->Restore());
    EXPECT_EQ(runs, 1);
}

TEST_F(IapTest, AContinuationThatThrowsIsLoggedAndTheGrantStands) {
    StartAll();
    engine::LogCapture log;
    // The throw comes from the caller's code after the goods are due, so it must be caught and
    // logged without taking the 250 coins back.
    Buy(IAPProductIDs::CoinPack1, [] { throw std::runtime_error("boom"); });
    EXPECT_TRUE(log.Contains(IAPManager::kLogActionFailed));
    EXPECT_EQ(Coins(), 250);
}

TEST_F(IapTest, AnUnknownProductTakesTheFailurePath) {
    StartAll();
    int runs = 0;
    Buy("no.such.pack", [&] { ++runs; });
    EXPECT_EQ(notices, std::vector<std::string>{"Failed / Purchase Failed!"});
    // There is no _start entry: the product is refused before the purchase begins, and the store
    // gets no request.
    EXPECT_EQ(IapStatus(), std::vector<std::string>{"no.such.pack _fail ProductUnavailable"});
    EXPECT_TRUE(store->purchaseRequests.empty());

    // one the store delivers anyway: not available, nothing counted, left unconfirmed
    notices.clear();
    store->Deliver(store->Signed("no.such.pack", "FAKE.X"));
    Frames(2);
    EXPECT_EQ(notices,
              std::vector<std::string>{"Failed / The product is not available for purchase:\nno.such.pack"});
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(iap->purchasingCount, 0);
    EXPECT_EQ(Purchases(), 0);
    EXPECT_FALSE(Settings::User_IAP());
    EXPECT_TRUE(store->confirmed.empty());
    for (const std::string& line : IapStatus())
        EXPECT_EQ(line.find("_succeed"), std::string::npos);
}

TEST_F(IapTest, RestoreGivesBackAdRemovalOnlyAndTwiceChangesNothing) {
    StartAll();
    store->Own(IAPProductIDs::RemoveAds, "FAKE.1");
    store->Own(IAPProductIDs::RemoveAds2, "FAKE.2");
    store->Own("theme.bg.pack1", "FAKE.3");
    ASSERT_TRUE(Settings::Ads_Enable());
    // The second round starts from ads already removed and must give the same answer, so a player
    // can press restore repeatedly.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(iap->Restore());
        EXPECT_FALSE(Settings::Ads_Enable());
        EXPECT_EQ(Coins(), 0) << "the 200 coins of remove.ads.2 are not paid again";
        EXPECT_EQ(Purchases(), 0);
        EXPECT_EQ(notices.back(), "Success / Restore success!");
    }
    // One notice per restore, not one per owned product: three products are owned and two rounds
    // give two notices.
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_TRUE(rewardPopups.empty());
    EXPECT_EQ(IapStatus(), (std::vector<std::string>{"restore _start", "restore _succeed", "restore _start",
                                                     "restore _succeed"}));
}

TEST_F(IapTest, RestoreIgnoresAForgedOwnershipAndFailsWhileTheStoreIsDown) {
    store->completeInitializationAtOnce = false;
    StartAll();
    EXPECT_FALSE(iap->Restore());
    EXPECT_EQ(notices.back(), "Failed / Restore failed!");
    EXPECT_EQ(IapStatus().back(), "restore _fail Initialization Fail");

    store->CompleteInitialization();
    Frames(2);
    // Swapped before Own, so the ownership recorded next carries a receipt signed with the wrong
    // key.
    store->signingKey = "forger";
    store->Own(IAPProductIDs::RemoveAds, "FAKE.F");
    // The restore as a whole still succeeds; the ownership that fails its check is passed over and
    // ads stay on.
    EXPECT_TRUE(iap->Restore());
    EXPECT_TRUE(Settings::Ads_Enable());
}

TEST_F(IapTest, WorkerThreadAnswersAreHandledOnTheMainThreadAtTheNextFrame) {
    StartAll();
    store->callbacksOnWorkerThread = true;
    iap->PurchaseProduct(IAPProductIDs::CoinPack1, nullptr);
    // The answer has already been given on another thread by now, yet the coins are still zero. It
    // is queued, and the next frame on the main thread applies it.
    EXPECT_NE(store->lastCallbackThread, std::this_thread::get_id());
    EXPECT_EQ(Coins(), 0);
    Frames(1);
    EXPECT_EQ(Coins(), 250);
}

TEST_F(IapTest, PricesComeFromTheStoreOnceItIsUp) {
    store->completeInitializationAtOnce = false;
    StartAll();
    EXPECT_EQ(iap->GetPrice(IAPProductIDs::CoinPack1), "");
    store->CompleteInitialization();
    Frames(2);
    // The same question was asked before the store was up, so an early answer must not be
    // remembered.
    EXPECT_EQ(iap->GetPrice(IAPProductIDs::CoinPack1), "$0.99");
    EXPECT_EQ(iap->GetPrice("no.such.pack"), "");
}

}  // namespace
