/*
 * Builds the consent pop-up in code and hands the player's answer to the TitleManager singleton,
 * which decides what follows. Build creates the node, the window and the two buttons and wires
 * each click to a handler; the back handler gets no button here and is reached through its
 * override. The panel keeps no answer of its own and does not close itself.
 */
#include "ui/title/UiTitlePopupEUALPrivacyPanel.h"

#include "engine/core/Transform.h"
#include "ui/title/TitleManager.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Title {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;
using MyManager::GameUI::UiPanelType;

UiTitlePopupEUALPrivacyPanel::UiTitlePopupEUALPrivacyPanel() {
    uiPanelType = UiPanelType::Popup;
}

void UiTitlePopupEUALPrivacyPanel::OnClick_OkBt() {
    // As in the other two handlers, the answer is dropped when no title manager exists.
    if (TitleManager* title = TitleManager::Instance()) title->EULAAccepted();
}

void UiTitlePopupEUALPrivacyPanel::OnClick_TearmsBt() {
    if (TitleManager* title = TitleManager::Instance()) title->EULATerms();
}

void UiTitlePopupEUALPrivacyPanel::OnClick_BackBt() {
    if (TitleManager* title = TitleManager::Instance()) title->EULADenied();
}

UiTitlePopupEUALPrivacyPanel* UiTitlePopupEUALPrivacyPanel::Build(engine::Transform* parent) {
    // A null parent is passed on as a null node instead of being dereferenced.
    auto* node = UiKit::Node(parent ? &parent->gameObject() : nullptr, "UiTitlePopupEUALPrivacyPanel");
    auto* panel = node->AddComponent<UiTitlePopupEUALPrivacyPanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {620, 600}, kTitle);
    auto* message = UiKit::Label(window, "Message", kMessage, 34);
    UiKit::Stretch(&message->gameObject(), 50, 50, 110, 260);
    auto* terms = UiKit::TextButton(window, "TermsBt", "button_blue", "Terms & Privacy", 34);
    UiKit::Place(&terms->gameObject(), {0.5f, 0}, {400, 90}, {0, 200});
    // The lambda holds the raw panel pointer, which relies on the button not outliving the panel
    // whose node the window is built on.
    terms->onClick.AddListener([panel] { panel->OnClick_TearmsBt(); });
    auto* ok = UiKit::TextButton(window, "OkBt", "button_green", "Accept", 40);
    UiKit::Place(&ok->gameObject(), {0.5f, 0}, {300, 100}, {0, 80});
    ok->onClick.AddListener([panel] { panel->OnClick_OkBt(); });
    return panel;
}

}  // namespace GameFlows::Title
