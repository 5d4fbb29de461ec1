#pragma once

#include "ui/framework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// Placeholder: the mini shop pop-up. The screens reach it by class; until its issue builds and registers
// it, opening or switching to it is refused with the
// panel manager's warning.
class UiPopupShopMiniPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    UiPopupShopMiniPanel() { uiPanelType = MyManager::GameUI::UiPanelType::Popup; }
};

}  // namespace GameFlows::Main::UI
