#pragma once

#include "platform/store/StoreTypes.h"

namespace MyManager::Plugin::IAP {

// The store listener: the store's answers, from whatever thread they come, handed to IAPManager on
// the main thread through the per-frame executor.
class MyIAPListener : public platform::store::StoreListener {
  public:
    void OnInitialized() override;
    void OnInitializeFailed(platform::store::InitializationFailureReason reason) override;
    void ProcessPurchase(const platform::store::Product& product) override;
    void OnPurchaseFailed(const platform::store::Product& product,
                          platform::store::PurchaseFailureReason reason) override;
};

}  // namespace MyManager::Plugin::IAP
