#pragma once

#include "gamecore/inventory/ItemType.h"
#include "ui/framework/UiPanelAbstract.h"

namespace GameFlows::Main::UI {

// Placeholder: the booster purchase pop-up. The screens reach it by class; until its issue builds and
// registers it, opening or switching to it is refused with the panel manager's warning.
class UiPopupPurchaseItemsPanel : public MyManager::GameUI::UiPanelAbstract {
  public:
    UiPopupPurchaseItemsPanel() { uiPanelType = MyManager::GameUI::UiPanelType::Popup; }
    void Setup(ItemType type) { itemType = type; }
    ItemType GetItemType() const { return itemType; }

  private:
    ItemType itemType = ItemType::Undo;
};

}  // namespace GameFlows::Main::UI
