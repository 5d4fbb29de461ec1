#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/SingletonAbstract.h"
#include "monetisation/iap/IapReceiptValidator.h"
#include "platform/store/StoreTypes.h"

namespace MyManager::Plugin::IAP {

// Starts the store, buys and restores. Store answers reach it on the main thread; each completed
// transaction is checked, granted exactly once by its transaction id, and confirmed to the store
// only once the grant is saved.
class IAPManager : public SingletonAbstract<IAPManager> {
  public:
    using Action = std::function<void()>;

    int purchasingCount = 0;
    std::string productId;
    Action processPurchaseAction;

    void LateStart() override;
    void Update() override;

    void InitializePurchasing();
    // Buys a product from code; the action runs once that product has been granted.
    void PurchaseProduct(const std::string& productId, Action processPurchaseAction);
    void OnPurchasing(const std::string& productId);
    void OnPurchaseComplete(const platform::store::Product& product);
    void OnPurchaseFailed(const platform::store::Product& product,
                          platform::store::PurchaseFailureReason reason);
    void ProcessPurchase(const platform::store::Product& product);
    // Gives back the entitlements of owned products (ad removal); false when the store is not up.
    bool Restore();
    // The store's price text, or empty when the store, the product or the price is missing.
    std::string GetPrice(const std::string& productId) const;

    bool IsStoreInitialized() const { return storeInitialized_; }
    void OnStoreInitialized() { storeInitialized_ = true; }
    void OnStoreInitializeFailed(platform::store::InitializationFailureReason reason);
    // Answers wait here until the player record is there to grant into.
    size_t WaitingCount() const { return waiting_.size(); }
    // Tests and settings changes: the key receipts are checked with.
    void SetReceiptValidator(IapReceiptValidator validator) { validator_ = std::move(validator); }

    static constexpr const char* kLogCountZero = "purchasingCount <= 0";
    static constexpr const char* kLogReceiptRejected = "IAP: receipt rejected, nothing granted: ";
    static constexpr const char* kLogAlreadyGranted = "IAP: transaction already granted, confirming again: ";
    static constexpr const char* kLogNotSaved =
        "IAP: grant not saved, the store keeps the transaction pending: ";
    static constexpr const char* kLogInitFailed = "IAP: store initialisation failed: ";
    static constexpr const char* kLogActionFailed = "IAP: purchase continuation failed";

  protected:
    void LateAwake() override { isInitialized = true; }

  private:
    static bool ReadyToGrant();
    void Grant(const platform::store::Product& product);

    bool storeInitialized_ = false;
    std::optional<IapReceiptValidator> validator_;
    std::deque<platform::store::Product> waiting_;
};

}  // namespace MyManager::Plugin::IAP
