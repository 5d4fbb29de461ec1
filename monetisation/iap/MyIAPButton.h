#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace MyManager::Plugin::IAP {

// A store button: buys its product (or restores purchases) when clicked and shows the store's
// title, description and price, as plain text.
class MyIAPButton : public engine::Component {
  public:
    enum class ButtonType { Purchase = 0, Restore = 1 };

    ButtonType buttonType = ButtonType::Purchase;
    std::string productId;
    // The package's own plain text fields.
    std::string titleText;
    std::string descriptionText;
    std::string priceText;
    engine::Ref<engine::ui::Text> title_TMP;
    engine::Ref<engine::ui::Text> description_TMP;
    engine::Ref<engine::ui::Text> price_TMP;

    void Start() override;
    void UpdateText();
    void PurchaseProduct();
    void Restore();
    void OnTransactionsRestored(bool success);

    static constexpr const char* kLogRestored = "Transactions restored: ";
};

}  // namespace MyManager::Plugin::IAP
