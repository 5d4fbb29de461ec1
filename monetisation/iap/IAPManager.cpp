/*
 * Takes a purchase from its start to the granted product. OnPurchasing counts it as started,
 * OnPurchaseComplete and OnPurchaseFailed lower the count when the store answers, and
 * ProcessPurchase either grants at once or queues the product until the player record is ready,
 * when Update drains the queue. Grant validates the receipt, grants the transaction and confirms
 * it, in that order. Restore is a separate path that gives back entitlements and confirms nothing.
 */
#include "monetisation/iap/IAPManager.h"

#include "engine/core/Log.h"
#include "framework/app/GameManager.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/GameCoreDataManager.h"
#include "monetisation/iap/IapAPI.h"
#include "monetisation/iap/IapCatalog.h"
#include "monetisation/iap/MyIAPListener.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/store/StoreSdk.h"

namespace MyManager::Plugin::IAP {
namespace {
using platform::store::Product;
using platform::store::PurchaseFailureReason;
using platform::store::StoreSdk;
}  // namespace

void IAPManager::LateStart() {
    InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
    // Created only if absent, so a validator set earlier through SetReceiptValidator stays in use.
    if (!validator_) validator_ = IapReceiptValidator::FromSettings();
    platform::ads::MobileAdsEventExecutor::Initialize();
    StoreSdk& store = StoreSdk::Instance();
#ifdef ZORVIK_TEST_MODE
    store.SetTestStoreMode(true);
#endif
    store.Initialize(std::make_shared<MyIAPListener>());
}

void IAPManager::OnStoreInitializeFailed(platform::store::InitializationFailureReason reason) {
    engine::Log::Error(std::string(kLogInitFailed) + platform::store::ReasonName(reason));
}

void IAPManager::OnPurchasing(const std::string& id) {
    IapAPI::OnPurchasing(id);
    if (storeInitialized_) {
        ++purchasingCount;
        IapAPI::OnPurchasingComplete();
    } else {
        IapAPI::OnPurchasingFailed(id);
    }
}

void IAPManager::PurchaseProduct(const std::string& id, Action action) {
    if (!IapCatalog::Default().Find(id)) {
        // Nothing could ever be granted for it: no count, no purchaser switch, no continuation.
        engine::Log::Error(std::string(IapAPI::kLogUnknownProduct) + id);
        IapAPI::OnPurchaseFailed(id, platform::store::ReasonName(PurchaseFailureReason::ProductUnavailable));
        return;
    }
    // The id and the action are stored before the store is asked, so an answer that comes during
    // InitiatePurchase already finds them.
    productId = id;
    processPurchaseAction = std::move(action);
    OnPurchasing(id);
    if (StoreSdk* store = StoreSdk::InstanceIfCreated()) store->InitiatePurchase(id);
}

void IAPManager::OnPurchaseComplete(const Product& product) {
    if (purchasingCount > 0) {
        --purchasingCount;
        IapAPI::OnPurchaseComplete(product.id());
    } else {
        // A transaction nobody here is waiting for (delivered at start, or a second one): still
        // the player's, so it is granted below like any other.
        purchasingCount = 0;
        engine::Log::Warning(std::string(kLogCountZero) + " " + product.id());
    }
    ProcessPurchase(product);
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    if (purchasingCount <= 0) {
        purchasingCount = 0;
        engine::Log::Error(std::string(kLogCountZero) + " " + product.id());
        return;
    }
    --purchasingCount;
    // A duplicate that carries a receipt takes the normal grant path, where the transaction id
    // decides: not yet granted, it is granted now; already granted, it is only confirmed again.
    if (reason == PurchaseFailureReason::DuplicateTransaction && product.hasReceipt()) {
        ProcessPurchase(product);
        return;
    }
    IapAPI::OnPurchaseFailed(product.id(), platform::store::ReasonName(reason));
}

bool IAPManager::ReadyToGrant() {
    auto* records = GameCoreDataManager::Instance();
    return records && records->IsInitialized() && GameCoreData::Instance();
}

void IAPManager::Update() {
    // Readiness is tested again before each product, and the product leaves the queue before Grant
    // runs, so it is not taken twice.
    while (!waiting_.empty() && ReadyToGrant()) {
        Product next = std::move(waiting_.front());
        waiting_.pop_front();
        Grant(next);
    }
}

void IAPManager::ProcessPurchase(const Product& product) {
    // A non-empty queue also makes a new product wait, even when granting is possible, so products
    // are granted in order of arrival.
    if (!ReadyToGrant() || !waiting_.empty()) {
        waiting_.push_back(product);
        return;
    }
    Grant(product);
}

void IAPManager::Grant(const Product& product) {
    if (!validator_) validator_ = IapReceiptValidator::FromSettings();
    std::string why;
    // A rejected receipt returns before any confirmation, and the waiting continuation stays
    // stored.
    if (!validator_->Validate(product, &why)) {
        engine::Log::Error(std::string(kLogReceiptRejected) + product.id() + " (" + why + ")");
        return;
    }
    StoreSdk* store = StoreSdk::InstanceIfCreated();
    // Tested before granting so that a repeated delivery gives nothing twice. The confirmation is
    // sent again because the earlier one may not have reached the store.
    if (IapAPI::IsGranted(product.transactionID)) {
        engine::Log::Warning(std::string(kLogAlreadyGranted) + product.transactionID);
        if (store) store->ConfirmPendingPurchase(product.transactionID);
        return;
    }
    const IapAPI::Grant grant = IapAPI::ProcessPurchase(product);
    if (grant == IapAPI::Grant::UnknownProduct) return;
    // Confirming before the save could lose a paid product: the store would close the transaction
    // while the record lacks it. If the save failed, the continuation below still runs.
    if (grant == IapAPI::Grant::Saved) {
        if (store) store->ConfirmPendingPurchase(product.transactionID);
    } else {
        engine::Log::Error(std::string(kLogNotSaved) + product.transactionID);
    }
    if (product.id() == productId && processPurchaseAction) {
        // Run once: a later delivery or restore of the same product must not run it again.
        Action action = std::move(processPurchaseAction);
        // A moved-from std::function has no guaranteed state, so it is emptied explicitly. Doing
        // this before the call also lets the action start another purchase without losing the new
        // continuation.
        processPurchaseAction = nullptr;
        engine::Log::RunGuarded(action, kLogActionFailed);
    }
}

bool IAPManager::Restore() {
    IapAPI::OnRestoring();
    StoreSdk* store = StoreSdk::InstanceIfCreated();
    if (!storeInitialized_ || !store || !store->IsInitialized()) {
        IapAPI::OnRestoreFailed();
        return false;
    }
    if (!validator_) validator_ = IapReceiptValidator::FromSettings();
    bool restored = false;
    for (const Product& product : store->Products()) {
        if (!product.hasReceipt()) continue;
        std::string why;
        if (!validator_->Validate(product, &why)) {
            engine::Log::Error(std::string(kLogReceiptRejected) + product.id() + " (" + why + ")");
            continue;
        }
        // RestoreEntitlements stands left of the || so that it runs for each valid product; the
        // other way round, the first success would skip the rest.
        restored = IapAPI::RestoreEntitlements(product.id()) || restored;
    }
    // One save after the loop covers all restored products, and none is made if nothing was
    // restored.
    if (restored) ::GameManager::SaveGameDatas();
    IapAPI::OnRestoreComplete();
    // True means the store was up, even if no product was restored.
    return true;
}

std::string IAPManager::GetPrice(const std::string& id) const {
    // InstanceIfCreated keeps a price query from creating the store.
    StoreSdk* store = StoreSdk::InstanceIfCreated();
    if (!store || !store->IsInitialized()) return {};
    auto product = store->WithID(id);
    return product ? product->definition.price : std::string();
}

}  // namespace MyManager::Plugin::IAP
