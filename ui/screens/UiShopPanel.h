#pragma once

#include "ui/framework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// Placeholder: the shop screen. The screens reach it by class; until its issue builds and registers
// it, opening or switching to it is refused with the
// panel manager's warning.
class UiShopPanel : public MyManager::GameUI::UiPanelAbstract {};

}  // namespace GameFlows::Main::UI
