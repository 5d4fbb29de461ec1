#pragma once

#include "engine/core/Object.h"
#include "monetisation/iap/MyIAPButton.h"
#include "uiframework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// The remove-ads offer, with its store button and a restore for players who bought it before.
class UiPopupPurchaseRemoveAdsPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    // Set when the player closes the offer; the play screen reads and clears it.
    inline static bool ShowPopUp = false;

    engine::Ref<MyManager::Plugin::IAP::MyIAPButton> purchaseButton;

    UiPopupPurchaseRemoveAdsPanel();
    void UiUpdate() override;
    void OnClick_BackBt() override;

    static UiPopupPurchaseRemoveAdsPanel* Build(engine::GameObject* parent);
};

}  // namespace GameFlows::Main::UI
