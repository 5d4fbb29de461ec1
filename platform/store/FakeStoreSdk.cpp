#include "platform/store/FakeStoreSdk.h"

#include <algorithm>

#include "platform/sdk/FakeCallbacks.h"
#include "platform/store/ReceiptSignature.h"

namespace platform::store {

FakeStoreSdk::FakeStoreSdk() {
    // A consumable, a non-consumable and a theme-like non-consumable are enough for most tests;
    // tests replace the list when they need the whole catalogue.
    catalog = {{"coin.pack1", ProductType::Consumable, "250 Coins", "A pouch of coins", "$0.99"},
               {"remove.ads", ProductType::NonConsumable, "Remove Ads", "No more ads", "$2.99"}};
}

void FakeStoreSdk::Call(const std::function<void()>& callback) {
    sdk::FakeCallbacks calls{callbacksOnWorkerThread, lastCallbackThread};
    calls.Call(callback);
    lastCallbackThread = calls.lastThread;
}

const ProductDefinition* FakeStoreSdk::Definition(const std::string& productId) const {
    for (const ProductDefinition& d : catalog)
        if (d.id == productId) return &d;
    return nullptr;
}

Product FakeStoreSdk::Signed(const std::string& productId, const std::string& transactionId) const {
    Product p;
    if (const ProductDefinition* d = Definition(productId))
        p.definition = *d;
    else
        p.definition.id = productId;
    p.transactionID = transactionId;
    p.receipt = Receipt::Signed("FakeStore", transactionId, productId, signingKey);
    return p;
}

void FakeStoreSdk::Own(const std::string& productId, const std::string& transactionId) {
    owned_.emplace_back(productId, transactionId);
}

std::vector<Product> FakeStoreSdk::Products() const {
    std::vector<Product> out;
    if (!initialized_) return out;
    for (const ProductDefinition& d : catalog) {
        Product p;
        p.definition = d;
        for (const auto& [id, tx] : owned_)
            if (id == d.id) p = Signed(id, tx);
        out.push_back(std::move(p));
    }
    return out;
}

void FakeStoreSdk::Initialize(std::shared_ptr<StoreListener> listener) {
    ++initializeCalls;
    listener_ = std::move(listener);
    if (completeInitializationAtOnce) CompleteInitialization();
}

void FakeStoreSdk::CompleteInitialization() {
    initialized_ = true;
    auto listener = listener_;
    if (listener) Call([listener] { listener->OnInitialized(); });
}

void FakeStoreSdk::FailInitialization(InitializationFailureReason reason) {
    auto listener = listener_;
    if (listener) Call([listener, reason] { listener->OnInitializeFailed(reason); });
}

void FakeStoreSdk::Script(std::vector<ScriptedOutcome> next) {
    for (const ScriptedOutcome& o : next)
        script_.push_back(o);
}

void FakeStoreSdk::Deliver(const Product& product) {
    auto listener = listener_;
    if (!listener) return;
    if (!product.transactionID.empty() &&
        std::find(pending.begin(), pending.end(), product.transactionID) == pending.end())
        pending.push_back(product.transactionID);
    Call([listener, product] { listener->ProcessPurchase(product); });
}

void FakeStoreSdk::InitiatePurchase(const std::string& productId) {
    purchaseRequests.push_back(productId);
    auto listener = listener_;
    if (!listener) return;
    Product bare;
    if (const ProductDefinition* d = Definition(productId))
        bare.definition = *d;
    else
        bare.definition.id = productId;
    auto fail = [&](PurchaseFailureReason reason) {
        Call([listener, bare, reason] { listener->OnPurchaseFailed(bare, reason); });
    };
    if (!initialized_) return fail(PurchaseFailureReason::PurchasingUnavailable);
    if (!Definition(productId)) return fail(PurchaseFailureReason::ProductUnavailable);
    ScriptedOutcome outcome = unscripted;
    if (!script_.empty()) {
        outcome = script_.front();
        script_.pop_front();
    }
    switch (outcome.kind) {
        case ScriptedOutcome::Kind::Success: {
            const std::string tx = "FAKE." + std::to_string(nextTransaction_++);
            if (Definition(productId)->type == ProductType::NonConsumable) Own(productId, tx);
            Deliver(Signed(productId, tx));
            return;
        }
        case ScriptedOutcome::Kind::Duplicate: {
            Product p = bare;
            for (const auto& [id, tx] : owned_)
                if (id == productId) p = Signed(id, tx);
            Call([listener, p] {
                listener->OnPurchaseFailed(p, PurchaseFailureReason::DuplicateTransaction);
            });
            return;
        }
        case ScriptedOutcome::Kind::Failure:
            return fail(outcome.reason);
    }
}

void FakeStoreSdk::ConfirmPendingPurchase(const std::string& transactionId) {
    if (onConfirm) onConfirm(transactionId);
    confirmed.push_back(transactionId);
    pending.erase(std::remove(pending.begin(), pending.end(), transactionId), pending.end());
}

}  // namespace platform::store
