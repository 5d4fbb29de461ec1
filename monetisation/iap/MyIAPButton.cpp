/*
 * Connects a button on screen with the store. Start fills the labels and registers the click,
 * which goes to PurchaseProduct or Restore. The outcome of a purchase is not handled here; the
 * button only starts it.
 */
#include "monetisation/iap/MyIAPButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "monetisation/iap/IAPManager.h"
#include "monetisation/iap/IapAPI.h"
#include "monetisation/iap/IapCatalog.h"
#include "platform/store/StoreSdk.h"

namespace MyManager::Plugin::IAP {
namespace {
// An empty text leaves the label as it was, so a placeholder from the scene is not blanked.
void Show(engine::ui::Text* label, const std::string& text) {
    if (!label || text.empty()) return;
    // Store texts are outside input: shown as they are, never read as markup.
    label->richText = false;
    label->SetText(text);
}
}  // namespace

void MyIAPButton::Start() {
    UpdateText();
    if (auto* button = gameObject().GetComponent<engine::ui::Button>()) {
        // The type is read at each click, so changing it after Start still takes effect. The
        // listener holds this, so the component must live as long as clicks can arrive.
        button->onClick.AddListener([this] {
            if (buttonType == ButtonType::Restore)
                Restore();
            else
                PurchaseProduct();
        });
    }
}

// Does nothing until the store is created and initialised, and Start calls it only once; a button
// started earlier needs another call when the store is ready.
void MyIAPButton::UpdateText() {
    platform::store::StoreSdk* store = platform::store::StoreSdk::InstanceIfCreated();
    if (!store || !store->IsInitialized()) return;
    auto product = store->WithID(productId);
    if (!product) return;
    titleText = product->definition.title;
    descriptionText = product->definition.description;
    priceText = product->definition.price;
    Show(title_TMP.Get(), titleText);
    Show(description_TMP.Get(), descriptionText);
    Show(price_TMP.Get(), priceText);
}

void MyIAPButton::PurchaseProduct() {
    IAPManager* manager = IAPManager::Instance();
    // Checked before the store is involved, so that nobody pays for a product that the catalogue
    // could not grant.
    if (!IapCatalog::Default().Find(productId)) {
        engine::Log::Error(std::string(IapAPI::kLogUnknownProduct) + productId);
        IapAPI::OnPurchaseFailed(productId, platform::store::ReasonName(
                                                platform::store::PurchaseFailureReason::ProductUnavailable));
        return;
    }
    if (manager) {
        // The manager hears of the purchase before the store does, so the start comes ahead of any
        // answer.
        manager->OnPurchasing(productId);
        engine::Log::Debug(gameObject().name() + " purchases " + productId);
    }
    if (buttonType != ButtonType::Purchase) return;
    engine::Log::Debug("Purchase " + productId);
    if (auto* store = platform::store::StoreSdk::InstanceIfCreated()) store->InitiatePurchase(productId);
}

void MyIAPButton::Restore() {
    IAPManager* manager = IAPManager::Instance();
    // Without a manager the restore counts as failed.
    OnTransactionsRestored(manager && manager->Restore());
}

void MyIAPButton::OnTransactionsRestored(bool success) {
    engine::Log::Info(std::string(kLogRestored) + (success ? "True" : "False"));
}

}  // namespace MyManager::Plugin::IAP
