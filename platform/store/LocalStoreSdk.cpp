/*
 * Takes a purchase from request to listener call through checks, an outcome, ledger bookkeeping
 * and a delayed answer. InitiatePurchase refuses the request or obtains an outcome from the dialog
 * or the script, and Answer routes it to Complete, Fail or a duplicate report. Listener calls wait
 * in timers_ until Update pumps them, so the listener hears nothing unless Update keeps being
 * called. purchasing_ covers a purchase until its outcome is known; from then on the ledger's
 * pending entry blocks the same product until ConfirmPendingPurchase removes it.
 */
#include "platform/store/LocalStoreSdk.h"

#include "engine/core/Log.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/store/LocalStoreDialog.h"
#include "platform/store/ReceiptSignature.h"

namespace platform::store {

LocalStoreSdk::LocalStoreSdk() : LocalStoreSdk(LocalStoreConfig::Load(), LocalStoreCatalog::Load()) {}

LocalStoreSdk::LocalStoreSdk(LocalStoreConfig config, LocalStoreCatalog catalog)
    : config_(std::move(config)), catalog_(std::move(catalog)) {
    // Loaded here so that entries of earlier runs are in memory before Initialize or Products
    // reads them.
    ledger_.Load();
}

LocalStoreSdk::~LocalStoreSdk() {
    // The dialog answers into this store; it must not outlive it.
    if (LocalStoreDialog* dialog = openDialog()) dialog->Dismiss();
}

bool LocalStoreSdk::HasWindow() {
    // One answer for every stand-in dialog: the ad card knows whether someone sits at a window.
    return ads::LocalAdCard::HasWindow();
}

LocalStoreDialog* LocalStoreSdk::openDialog() const {
    // The reference is held as a plain Component because the header only forward-declares the
    // dialog; the cast gives null when none is open.
    return dynamic_cast<LocalStoreDialog*>(dialog_.Get());
}

// The pointer leads into catalog_.products, so it holds only while that vector is unchanged. Null
// means the catalogue lacks the id.
const ProductDefinition* LocalStoreSdk::Definition(const std::string& productId) const {
    for (const ProductDefinition& d : catalog_.products)
        if (d.id == productId) return &d;
    return nullptr;
}

// A receipt is made only with a transaction id. The test mode is read at this moment, so the same
// transaction is signed under the other store name once the mode has changed.
Product LocalStoreSdk::Make(const ProductDefinition& d, const std::string& transactionId) const {
    Product p;
    p.definition = d;
    if (!transactionId.empty()) {
        p.transactionID = transactionId;
        p.receipt = Receipt::Signed(TestStoreMode() ? kTestStoreName : kStoreName, transactionId, d.id,
                                    config_.signingKey);
    }
    return p;
}

// An id the catalogue lacks still yields a product, marked unavailable, so that Fail can tell the
// listener which id was asked for.
Product LocalStoreSdk::Receipted(const std::string& productId, const std::string& transactionId) const {
    if (const ProductDefinition* d = Definition(productId)) return Make(*d, transactionId);
    Product p;
    p.definition.id = productId;
    p.availableToPurchase = false;
    return p;
}

// Empty until initialisation has succeeded. A consumable never shows a receipt here, since only
// non-consumables are looked up among the owned entries.
std::vector<Product> LocalStoreSdk::Products() const {
    std::vector<Product> out;
    if (!initialized_) return out;
    for (const ProductDefinition& d : catalog_.products) {
        auto owned = d.type == ProductType::NonConsumable ? ledger_.OwnedEntry(d.id) : std::nullopt;
        out.push_back(Make(d, owned ? owned->transactionId : std::string()));
    }
    return out;
}

void LocalStoreSdk::After(double seconds, std::function<void()> answer) {
    timers_.After(seconds, std::move(answer));
}

void LocalStoreSdk::Update() {
    timers_.Pump();
}

// A call during or after start-up only swaps the listener and brings no second OnInitialized.
// After an empty catalogue both flags are false again, so a later call makes a new attempt.
void LocalStoreSdk::Initialize(std::shared_ptr<StoreListener> listener) {
    listener_ = std::move(listener);
    if (initializing_ || initialized_) return;
    initializing_ = true;
    After(config_.initializeSeconds, [this] {
        initializing_ = false;
        if (catalog_.products.empty()) {
            if (listener_) listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            return;
        }
        // Set before OnInitialized, so the listener can already list products or start a purchase
        // from inside that call.
        initialized_ = true;
        engine::Log::Info(std::string(kInitialized) + std::to_string(catalog_.products.size()));
        if (!listener_) return;
        listener_->OnInitialized();
        // Transactions the game never confirmed come back, as a phone's store delivers them.
        for (const LocalStoreLedger::Entry& e : ledger_.Pending())
            listener_->ProcessPurchase(Receipted(e.productId, e.transactionId));
    });
}

// The product is built now, but the listener is read when the timer fires, so one replaced in the
// meantime gets the answer.
void LocalStoreSdk::Fail(const std::string& productId, PurchaseFailureReason reason) {
    Product p = Receipted(productId, {});
    After(config_.answerSeconds, [this, p, reason] {
        if (listener_) listener_->OnPurchaseFailed(p, reason);
    });
}

void LocalStoreSdk::Complete(const std::string& productId) {
    const ProductDefinition* d = Definition(productId);
    LocalStoreLedger::Entry entry{productId, ledger_.NextTransactionId()};
    ledger_.AddPending(entry);
    if (d && d->type == ProductType::NonConsumable) ledger_.AddOwned(entry);
    // Saved before the answer is scheduled: if the run ends within answerSeconds, a saved entry is
    // still pending and Initialize delivers it at the next start. One write covers both the
    // pending and the owned entry.
    ledger_.Save();
    Product p = Receipted(productId, entry.transactionId);
    After(config_.answerSeconds, [this, p] {
        if (listener_) listener_->ProcessPurchase(p);
    });
}

// Releases purchasing_ before the listener hears anything, so another product can be bought while
// this answer is still waiting in the timers.
void LocalStoreSdk::Answer(const std::string& productId, const ScriptedOutcome& outcome) {
    purchasing_ = false;
    switch (outcome.kind) {
        case ScriptedOutcome::Kind::Success:
            Complete(productId);
            return;
        case ScriptedOutcome::Kind::Duplicate: {
            // An owned product's duplicate carries its first receipt; else there is none to show.
            auto owned = ledger_.OwnedEntry(productId);
            Product p = Receipted(productId, owned ? owned->transactionId : std::string());
            After(config_.answerSeconds, [this, p] {
                if (listener_) listener_->OnPurchaseFailed(p, PurchaseFailureReason::DuplicateTransaction);
            });
            return;
        }
        case ScriptedOutcome::Kind::Failure:
            Fail(productId, outcome.reason);
            return;
    }
}

// Uses up the script from the front: with two scripted outcomes, the first two purchases that get
// here take them and the third gets headlessDefault.
ScriptedOutcome LocalStoreSdk::NextHeadlessOutcome() {
    if (config_.headlessOutcomes.empty()) return config_.headlessDefault;
    ScriptedOutcome next = config_.headlessOutcomes.front();
    config_.headlessOutcomes.pop_front();
    return next;
}

void LocalStoreSdk::InitiatePurchase(const std::string& productId) {
    if (!initialized_) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    const ProductDefinition* d = Definition(productId);
    if (!d) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    // Checked before ownership: a non-consumable that is bought but not confirmed is both pending
    // and owned, and is reported as pending, not as a duplicate.
    if (purchasing_ || ledger_.HasPending(productId))
        return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    if (d->type == ProductType::NonConsumable && ledger_.OwnedEntry(productId))
        return Answer(productId,
                      {ScriptedOutcome::Kind::Duplicate, PurchaseFailureReason::DuplicateTransaction});
    // Answer clears this again. While a dialog is open, a purchase of any product in the catalogue
    // is refused as pending.
    purchasing_ = true;
    if (!HasWindow()) return Answer(productId, NextHeadlessOutcome());
    dialog_ = LocalStoreDialog::Open(
        d->title, d->price, TestStoreMode(), [this, productId](LocalStoreDialog::Choice choice) {
            // Cleared first, so openDialog reports nothing while the outcome is handled.
            dialog_ = nullptr;
            // Cancel wins over the configured failure. Otherwise dialogFailure decides if it
            // parses, and a blank or unreadable one lets the purchase succeed.
            ScriptedOutcome outcome;
            if (choice == LocalStoreDialog::Choice::Cancel)
                outcome = {ScriptedOutcome::Kind::Failure, PurchaseFailureReason::UserCancelled};
            else if (config_.dialogFailure.empty() || !ScriptedOutcome::Parse(config_.dialogFailure, outcome))
                outcome = {ScriptedOutcome::Kind::Success, PurchaseFailureReason::Unknown};
            Answer(productId, outcome);
        });
}

// Removes only the pending entry; an owned non-consumable stays owned, while a consumable can be
// bought again.
void LocalStoreSdk::ConfirmPendingPurchase(const std::string& transactionId) {
    if (!ledger_.Confirm(transactionId)) {
        engine::Log::Warning(std::string(kUnknownConfirm) + transactionId);
        return;
    }
    ledger_.Save();
}

}  // namespace platform::store
