/*
 * Builds a small coin shop and runs its free-coin offer. Store purchases are left to the product
 * cards, which the panel keeps only to refresh their texts in UiUpdate. The free offer goes from
 * the button click to a rewarded ad, and the coins are paid from the ad's callback.
 */
#include "ui/popups/UiPopupShopMiniPanel.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "monetisation/ads/AdsID.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/iap/IapCatalog.h"
#include "ui/screens/UiProductCard.h"
#include "ui/screens/UiScreenFlow.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;
using Orvane::MonetSystem::AdsManager;

UiPopupShopMiniPanel::UiPopupShopMiniPanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

void UiPopupShopMiniPanel::UiUpdate() {
    for (auto& button : storeButtons)
        if (auto* b = button.Get()) b->UpdateText();
}

// The click itself pays nothing. The callback captures this, so the panel has to outlive the ad.
void UiPopupShopMiniPanel::OnClick_BuyFreeCoinBt() {
    AdsManager::Instance()->ShowRewardedAd([this] { OnAdsRewarded_FreeCoin(); }, AdsID::ShopMini_FreeCoin);
}

void UiPopupShopMiniPanel::OnAdsRewarded_FreeCoin() {
    UiScreenFlow::PayFreeCoins(kFreeCoinAmount);
}

UiPopupShopMiniPanel* UiPopupShopMiniPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupShopMiniPanel");
    auto* panel = node->AddComponent<UiPopupShopMiniPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {680, 760}, "Coins");

    auto* close = UiKit::IconButton(window, "CloseBt", "button_round_red", "glyph_close");
    UiKit::Place(&close->gameObject(), {1, 1}, {84, 84}, {-20, -20});
    close->onClick.AddListener([panel] { panel->OnClick_BackBt(); });

    auto* row = UiKit::Node(window, "Products");
    UiKit::Place(row, {0.5f, 1}, {640, 300}, {0, -280});
    // The layout group places the cards in a row 640 wide. Three cards of 200 with two gaps of 12
    // take 624; a fourth would need 836.
    auto* layout = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    for (const std::string& id : MyManager::Plugin::IAP::IapCatalog::Default().Shop("UiPopupShopMiniPanel"))
        panel->storeButtons.emplace_back(UiProductCard::Build(row, id, {200, 290}));

    // The caption spells the amount out, so it has to be changed together with kFreeCoinAmount,
    // which sets what is paid.
    auto* freeBt = UiKit::TextButton(window, "BuyFreeCoinBt", "button_orange", "Free 30 coins", 38);
    UiKit::Place(&freeBt->gameObject(), {0.5f, 0}, {420, 110}, {0, 110});
    freeBt->onClick.AddListener([panel] { panel->OnClick_BuyFreeCoinBt(); });
    // The uneven insets, 80 against 16, keep the caption clear of the ad badge placed at the left
    // edge below.
    UiKit::Stretch(&freeBt->gameObject().GetComponentInChildren<engine::ui::Text>(true)->gameObject(), 80, 16,
                   6, 14);
    UiKit::Icon(&freeBt->gameObject(), "Ad", "icon_ad_badge", {60, 60}, {0, 0.5f}, {50, 4});
    return panel;
}

}  // namespace GameFlows::Main::UI
