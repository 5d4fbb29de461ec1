/*
 * Builds the offer to buy ad removal and redraws its store button on UiUpdate. The purchase and
 * restore controls come from UiProductCard, and the panel keeps a reference to the first alone,
 * since that is the one it refreshes. The close button calls the panel's OnClick_BackBt, which
 * sets a flag, resumes the game and then passes the press to the base class.
 */
#include "ui/popups/UiPopupPurchaseRemoveAdsPanel.h"

#include "gameplay/main/MainManager.h"
#include "monetisation/iap/IAPProductIDs.h"
#include "ui/screens/UiProductCard.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;

UiPopupPurchaseRemoveAdsPanel::UiPopupPurchaseRemoveAdsPanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

void UiPopupPurchaseRemoveAdsPanel::UiUpdate() {
    // The reference is empty until Build sets it, hence the check.
    if (auto* b = purchaseButton.Get()) b->UpdateText();
}

void UiPopupPurchaseRemoveAdsPanel::OnClick_BackBt() {
    // Static, so the flag outlives this panel object. It is set before ResumeGame, so code run by
    // the resume already sees it.
    ShowPopUp = true;
    if (auto* main = MainManager::Instance()) main->ResumeGame();
    UiPanelAbstract::OnClick_BackBt();
}

UiPopupPurchaseRemoveAdsPanel* UiPopupPurchaseRemoveAdsPanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupPurchaseRemoveAdsPanel");
    auto* panel = node->AddComponent<UiPopupPurchaseRemoveAdsPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {640, 820}, "Remove Ads");

    auto* close = UiKit::IconButton(window, "CloseBt", "button_round_red", "glyph_close");
    UiKit::Place(&close->gameObject(), {1, 1}, {84, 84}, {-20, -20});
    close->onClick.AddListener([panel] { panel->OnClick_BackBt(); });

    auto* note = UiKit::Label(window, "Note", "Play without banners or breaks between levels. For good.", 30);
    UiKit::Place(&note->gameObject(), {0.5f, 1}, {540, 110}, {0, -150});
    auto* offer = UiKit::Node(window, "Offer");
    UiKit::Place(offer, {0.5f, 0.5f}, {340, 340}, {0, -10});
    panel->purchaseButton =
        UiProductCard::Build(offer, MyManager::Plugin::IAP::IAPProductIDs::RemoveAds, {340, 340});

    auto* restore = UiProductCard::BuildRestore(window);
    UiKit::Place(&restore->gameObject(), {0.5f, 0}, {360, 90}, {0, 80});
    return panel;
}

}  // namespace GameFlows::Main::UI
