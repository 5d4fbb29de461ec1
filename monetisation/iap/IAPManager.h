#pragma once

#include <functional>
#include <string>

#include "framework/core/SingletonAbstract.h"

namespace MyManager::Plugin::IAP {

// Placeholder of the purchase manager: the late start the application start-up calls among its
// plug-ins, and the two calls of the theme screen. The purchases issue completes it (store
// start-up, purchases, restores).
class IAPManager : public SingletonAbstract<IAPManager> {
  public:
    static constexpr const char* kLogNoStore = "IAPManager: no store yet, purchase not started: ";

    void LateStart() override { isInitialized = true; }

    // The store's localised price of a product; empty while there is no store.
    std::string GetPrice(const std::string& productId) const;
    // Buys a product; the action runs once the product has been granted. Without a store nothing
    // is bought and the action never runs.
    void PurchaseProduct(const std::string& productId, std::function<void()> processPurchaseAction);

  protected:
    void LateAwake() override {}
};

}  // namespace MyManager::Plugin::IAP
