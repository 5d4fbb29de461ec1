#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/sdk/RealTimeTimers.h"
#include "platform/store/LocalStoreConfig.h"
#include "platform/store/LocalStoreLedger.h"
#include "platform/store/StoreSdk.h"

namespace platform::store {

class LocalStoreDialog;

// The store on the desktop: sells the catalogue of "data/iap_catalog.json" after a short
// start-up; a purchase asks at a window through the store dialog, and without one answers from
// the config's script. Completed transactions are signed, kept pending in the ledger until the
// game confirms them and delivered again at the next start. Nothing goes over the network.
class LocalStoreSdk : public StoreSdk {
  public:
    LocalStoreSdk();
    LocalStoreSdk(LocalStoreConfig config, LocalStoreCatalog catalog);
    ~LocalStoreSdk() override;

    void Initialize(std::shared_ptr<StoreListener> listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::vector<Product> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void Update() override;

    const LocalStoreLedger& ledger() const { return ledger_; }
    LocalStoreConfig& config() { return config_; }
    // The dialog of the purchase under way, if one is open.
    LocalStoreDialog* openDialog() const;
    // Whether a window is there to ask at (tests decide; empty asks the renderer).
    static bool HasWindow();

    static constexpr const char* kStoreName = "LocalStore";
    static constexpr const char* kTestStoreName = "LocalTestStore";
    static constexpr const char* kUnknownConfirm = "Local store: confirm of an unknown transaction ";
    static constexpr const char* kInitialized = "Local store initialised with products: ";

  private:
    const ProductDefinition* Definition(const std::string& productId) const;
    Product Make(const ProductDefinition& d, const std::string& transactionId) const;
    Product Receipted(const std::string& productId, const std::string& transactionId) const;
    void After(double seconds, std::function<void()> answer);
    void Answer(const std::string& productId, const ScriptedOutcome& outcome);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void Complete(const std::string& productId);
    ScriptedOutcome NextHeadlessOutcome();

    LocalStoreConfig config_;
    LocalStoreCatalog catalog_;
    LocalStoreLedger ledger_;
    std::shared_ptr<StoreListener> listener_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool purchasing_ = false;
    engine::Ref<engine::Component> dialog_;
    sdk::RealTimeTimers timers_;
};

}  // namespace platform::store
