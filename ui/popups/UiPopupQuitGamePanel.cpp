/*
 * Asks whether to quit, and turns the answer into one of two calls. Quit goes through
 * OnClick_QuitGame to the static GameManager::QuitGame, while Cancel uses the inherited
 * OnClick_BackBt, so it does the same as a back press on this panel.
 */
#include "ui/popups/UiPopupQuitGamePanel.h"

#include "framework/app/GameManager.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiPanelAnimations.h"

namespace GameFlows::Main::UI {

using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiPanelAnimations;

UiPopupQuitGamePanel::UiPopupQuitGamePanel() {
    uiPanelType = MyManager::GameUI::UiPanelType::Popup;
}

void UiPopupQuitGamePanel::OnClick_QuitGame() {
    ::GameManager::QuitGame();
}

UiPopupQuitGamePanel* UiPopupQuitGamePanel::Build(engine::GameObject* parent) {
    auto* node = UiKit::Node(parent, "UiPopupQuitGamePanel");
    auto* panel = node->AddComponent<UiPopupQuitGamePanel>();
    UiPanelAnimations::Attach(*node, UiPanelAnimations::Popup());
    auto* window = UiKit::PopupWindow(node, {620, 520}, "Quit");
    auto* question = UiKit::Label(window, "Question", "Do you want to quit the game?", 34);
    UiKit::Place(&question->gameObject(), {0.5f, 0.5f}, {540, 120}, {0, 40});
    auto* quit = UiKit::TextButton(window, "QuitBt", "button_red", "Quit", 42);
    // The two buttons are 240 wide with offsets of -135 and 135, so they sit 270 apart with a gap
    // of 30 between them.
    UiKit::Place(&quit->gameObject(), {0.5f, 0}, {240, 104}, {-135, 90});
    quit->onClick.AddListener([panel] { panel->OnClick_QuitGame(); });
    auto* cancel = UiKit::TextButton(window, "CancelBt", "button_green", "Cancel", 42);
    UiKit::Place(&cancel->gameObject(), {0.5f, 0}, {240, 104}, {135, 90});
    cancel->onClick.AddListener([panel] { panel->OnClick_BackBt(); });
    return panel;
}

}  // namespace GameFlows::Main::UI
