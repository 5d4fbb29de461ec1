#include "scenes/MainScreensBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "ui/popups/UiPopupNotificationPanel.h"

void MainScreensBuilder::Build(engine::GameObject* /*menus*/, engine::GameObject* popups) {
    GameFlows::Main::UI::UiPopupNotificationPanel::Build(popups);
}
