/*
 * Passes the store's callbacks on to IAPManager by queueing each one for the main thread's update,
 * so the manager never runs on the store's thread.
 */
#include "monetisation/iap/MyIAPListener.h"

#include "monetisation/iap/IAPManager.h"
#include "platform/ads/MobileAdsEventExecutor.h"

namespace MyManager::Plugin::IAP {
namespace {
template <class F>
void OnMain(F f) {
    // The manager is looked up when the task runs, not when it is queued; if there is none by
    // then, the answer is dropped.
    platform::ads::MobileAdsEventExecutor::ExecuteInUpdate([f = std::move(f)] {
        if (IAPManager* manager = IAPManager::Instance()) f(*manager);
    });
}
}  // namespace

void MyIAPListener::OnInitialized() {
    OnMain([](IAPManager& m) { m.OnStoreInitialized(); });
}

void MyIAPListener::OnInitializeFailed(platform::store::InitializationFailureReason reason) {
    OnMain([reason](IAPManager& m) { m.OnStoreInitializeFailed(reason); });
}

void MyIAPListener::ProcessPurchase(const platform::store::Product& product) {
    // Captured by value, because the task runs after this call has returned and the reference may
    // no longer be valid.
    OnMain([product](IAPManager& m) { m.OnPurchaseComplete(product); });
}

void MyIAPListener::OnPurchaseFailed(const platform::store::Product& product,
                                     platform::store::PurchaseFailureReason reason) {
    OnMain([product, reason](IAPManager& m) { m.OnPurchaseFailed(product, reason); });
}

}  // namespace MyManager::Plugin::IAP
