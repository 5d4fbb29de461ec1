/*
 * Assembles store widgets from code and hands back the MyIAPButton that drives them. Build looks
 * the product up in the catalogue only for its picture; title and price start as placeholders, and
 * their Text objects are handed to the button so it can rewrite them. BuildRestore makes the same
 * component in its Restore mode, without a product.
 */
#include "ui/screens/UiProductCard.h"

#include "monetisation/iap/IapCatalog.h"
#include "uiframework/UiKit.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;
using MyManager::Plugin::IAP::IapCatalog;
using MyManager::Plugin::IAP::MyIAPButton;

MyIAPButton* UiProductCard::Build(engine::GameObject* parent, const std::string& productId,
                                  engine::Vec2 size) {
    auto* card = UiKit::Image(parent, productId, "panel_inner");
    UiKit::Place(&card->gameObject(), {0.5f, 0.5f}, size);
    const IapCatalog::Entry* entry = IapCatalog::Default().Find(productId);
    // An id missing from the catalogue, or an entry without a picture, still gets a usable card
    // with the generic shop icon.
    UiKit::Icon(&card->gameObject(), "Icon", entry && !entry->icon.empty() ? entry->icon : "icon_shop",
                {size.y * 0.5f, size.y * 0.5f}, {0.5f, 1}, {0, -size.y * 0.3f});
    auto* title = UiKit::Label(&card->gameObject(), "Title", productId, 26);
    UiKit::Place(&title->gameObject(), {0.5f, 0.5f}, {size.x - 16, 60}, {0, -size.y * 0.12f});
    // Store text is shown literally, so markup characters in it are not interpreted.
    title->richText = false;
    auto* buy = UiKit::TextButton(&card->gameObject(), "PriceBt", "button_green", kNoPrice, 30);
    UiKit::Place(&buy->gameObject(), {0.5f, 0}, {size.x - 40, 70}, {0, 50});
    auto* price = buy->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    if (price) price->richText = false;

    auto* button = buy->gameObject().AddComponent<MyIAPButton>();
    button->productId = productId;
    button->title_TMP = title;
    button->price_TMP = price;
    return button;
}

MyIAPButton* UiProductCard::BuildRestore(engine::GameObject* parent) {
    auto* restore = UiKit::TextButton(parent, "RestoreBt", "button_blue", "Restore purchases", 30);
    auto* button = restore->gameObject().AddComponent<MyIAPButton>();
    button->buttonType = MyIAPButton::ButtonType::Restore;
    return button;
}

}  // namespace GameFlows::Main::UI
