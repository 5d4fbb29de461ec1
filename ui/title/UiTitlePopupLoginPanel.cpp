/*
 * Builds a message pop-up whose single OK button asks the UiManager to close it. Nothing here
 * signs the player in or returns a result.
 */
#include "ui/title/UiTitlePopupLoginPanel.h"

#include "engine/core/Transform.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Title {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAnimations;
using MyManager::GameUI::UiPanelType;

UiTitlePopupLoginPanel::UiTitlePopupLoginPanel() {
    // Set in the constructor, so the type is already in place when AddComponent returns in Build.
    uiPanelType = UiPanelType::Popup;
}

UiTitlePopupLoginPanel* UiTitlePopupLoginPanel::Build(engine::Transform* parent) {
    auto* node = UiKit::Node(parent ? &parent->gameObject() : nullptr, "UiTitlePopupLoginPanel");
    auto* panel = node->AddComponent<UiTitlePopupLoginPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {600, 480}, kTitle);
    auto* message = UiKit::Label(window, "Message", kMessage, 34);
    UiKit::Stretch(&message->gameObject(), 50, 50, 110, 150);
    auto* ok = UiKit::TextButton(window, "OkBt", "button_green", "OK", 40);
    UiKit::Place(&ok->gameObject(), {0.5f, 0}, {240, 100}, {0, 80});
    ok->onClick.AddListener([panel] {
        // Closing goes through the manager instead of hiding the node directly; without a manager
        // the click does nothing.
        if (UiManager* manager = UiManager::Instance()) manager->ClosePanel(panel);
    });
    return panel;
}

}  // namespace GameFlows::Title
