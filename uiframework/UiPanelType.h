#pragma once

namespace MyManager::GameUI {

// Which side of the activity stack a panel lives on; Other behaves like a menu everywhere.
enum class UiPanelType { Menu = 0, Popup = 1, Other = 2 };

}  // namespace MyManager::GameUI
