#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/LocalStoreConfig.h"
#include "platform/store/StoreSdk.h"

namespace platform::store {

// A store whose every answer tests script: initialisation at once, on demand or failed, each
// purchase's outcome in order, answers out of the blue, and callbacks from a worker thread.
class FakeStoreSdk : public StoreSdk {
  public:
    FakeStoreSdk();

    void Initialize(std::shared_ptr<StoreListener> listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<Product> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    void CompleteInitialization();
    void FailInitialization(InitializationFailureReason reason);
    // Outcomes of the next purchases, in order; then `unscripted`.
    void Script(std::vector<ScriptedOutcome> next);
    // A transaction the store delivers by itself (a pending one at start, a second device...).
    void Deliver(const Product& product);
    // A product with a transaction and a receipt signed by signingKey.
    Product Signed(const std::string& productId, const std::string& transactionId) const;
    // Marks a product owned (its receipt shows in Products).
    void Own(const std::string& productId, const std::string& transactionId);

    static ScriptedOutcome Success() {
        return {ScriptedOutcome::Kind::Success, PurchaseFailureReason::Unknown};
    }
    static ScriptedOutcome Failure(PurchaseFailureReason reason) {
        return {ScriptedOutcome::Kind::Failure, reason};
    }
    static ScriptedOutcome Duplicate() {
        return {ScriptedOutcome::Kind::Duplicate, PurchaseFailureReason::DuplicateTransaction};
    }

    std::vector<ProductDefinition> catalog;
    bool completeInitializationAtOnce = true;
    bool callbacksOnWorkerThread = false;
    ScriptedOutcome unscripted = Success();
    std::string signingKey = "fake-store-key";
    // Runs as each confirmation arrives, before it is recorded.
    std::function<void(const std::string& transactionId)> onConfirm;

    int initializeCalls = 0;
    std::vector<std::string> purchaseRequests;
    std::vector<std::string> confirmed;
    std::vector<std::string> pending;
    std::thread::id lastCallbackThread;

  private:
    void Call(const std::function<void()>& callback);
    const ProductDefinition* Definition(const std::string& productId) const;

    std::shared_ptr<StoreListener> listener_;
    bool initialized_ = false;
    int nextTransaction_ = 1;
    std::deque<ScriptedOutcome> script_;
    std::vector<std::pair<std::string, std::string>> owned_;
};

}  // namespace platform::store
