#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/StoreTypes.h"

namespace platform::store {

// The store purchasing package: starts against its catalogue, sells products and hands every
// answer to one listener. A completed transaction stays pending until ConfirmPendingPurchase.
class StoreSdk {
  public:
    virtual ~StoreSdk() = default;

    virtual void Initialize(std::shared_ptr<StoreListener> listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The catalogue with the store's texts; owned non-consumables carry their receipt.
    virtual std::vector<Product> Products() const = 0;
    std::optional<Product> WithID(const std::string& productId) const;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // The sandbox the authors test against; builds for players never switch it on.
    virtual void SetTestStoreMode(bool on) { testStoreMode_ = on; }
    bool TestStoreMode() const { return testStoreMode_; }
    // Per-frame work (timers of the stand-in); called by the per-frame executor.
    virtual void Update() {}

    static StoreSdk& Instance();
    static StoreSdk* InstanceIfCreated();
    static void Install(std::unique_ptr<StoreSdk> sdk);

  private:
    bool testStoreMode_ = false;
};

}  // namespace platform::store
