#pragma once

#include "ui/framework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// Placeholder: the level-chest pop-up. The screens reach it by class; until its issue builds and registers
// it, opening or switching to it is refused with the
// panel manager's warning.
class UiPopupChestRewardedPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    UiPopupChestRewardedPanel() { uiPanelType = MyManager::GameUI::UiPanelType::Popup; }
    void Setup() { ++setups; }
    int Setups() const { return setups; }

  private:
    int setups = 0;
};

}  // namespace GameFlows::Main::UI
