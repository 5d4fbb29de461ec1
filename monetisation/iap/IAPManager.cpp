#include "monetisation/iap/IAPManager.h"

#include "engine/core/Log.h"

namespace MyManager::Plugin::IAP {

std::string IAPManager::GetPrice(const std::string& /*productId*/) const {
    return {};
}

void IAPManager::PurchaseProduct(const std::string& productId,
                                 std::function<void()> /*processPurchaseAction*/) {
    engine::Log::Warning(std::string(kLogNoStore) + productId);
}

}  // namespace MyManager::Plugin::IAP
