#pragma once

#include "ui/framework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// Placeholder: the remove-ads offer. The screens reach it by class; until its issue builds and registers
// it, opening or switching to it is refused with the
// panel manager's warning.
class UiPopupPurchaseRemoveAdsPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    // Set when the player closes the offer; the play screen reads and clears it.
    inline static bool ShowPopUp = false;

    UiPopupPurchaseRemoveAdsPanel() { uiPanelType = MyManager::GameUI::UiPanelType::Popup; }
};

}  // namespace GameFlows::Main::UI
