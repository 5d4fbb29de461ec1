#pragma once

#include "ui/framework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// Placeholder: the settings pop-up. The screens reach it by class; until its issue builds and registers
// it, opening or switching to it is refused with the
// panel manager's warning.
class UiPopupSettingPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    UiPopupSettingPanel() { uiPanelType = MyManager::GameUI::UiPanelType::Popup; }
};

}  // namespace GameFlows::Main::UI
