/*
 * Builds the main panel under the menus parent and the notification pop-up under the popups
 * parent, in that order.
 */
#include "scenes/MainScreensBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "ui/popups/UiPopupNotificationPanel.h"
#include "ui/screens/UiMainPanel.h"

void MainScreensBuilder::Build(engine::GameObject* menus, engine::GameObject* popups) {
    GameFlows::Main::UI::UiMainPanel::Build(menus);
    GameFlows::Main::UI::UiPopupNotificationPanel::Build(popups);
}
