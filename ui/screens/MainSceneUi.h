#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "ui/popups/UiOtherQuickNotification.h"
#include "uiframework/LoadingCanvas.h"
#include "uiframework/UiManager.h"

namespace GameFlows::Main::UI {

// The main scene's interface, laid out in code the way an editor would have left it: the
// canvas, the panel manager with its two parents, every panel of the registry, the toast and
// the loading overlay, plus the hooks the layers above give the panel framework.
class MainSceneUi {
  public:
    static constexpr int kCanvasOrder = 10;
    static constexpr int kToastOrder = 400;
    static constexpr int kLoadingOrder = 500;

    // One panel of the scene: its builder and whether it sits under the pop-ups.
    struct PanelEntry {
        std::string name;
        bool popup = false;
        std::function<MyManager::GameUI::UiPanelAbstract*(engine::GameObject* parent)> build;
    };
    // The panel table, in the order the manager registers them.
    static const std::vector<PanelEntry>& Registry();

    struct Objects {
        engine::ui::Canvas* canvas = nullptr;
        MyManager::GameUI::UiManager* uiManager = nullptr;
        engine::GameObject* menus = nullptr;
        engine::GameObject* popups = nullptr;
        std::vector<MyManager::GameUI::UiPanelAbstract*> panels;
        UiOtherQuickNotification* toast = nullptr;
        My_Manager::Game_UI::Scripts::LoadingCanvas* loadingCanvas = nullptr;
    };
    // Builds everything and activates it (the manager registers its panels as it wakes). The
    // main flow late-starts the manager and opens the home screen; hand it the toast
    // (MainManager::uiOtherQuickNotification) before it starts.
    static Objects Build(engine::World& world);
    // The hooks alone: screen views to the analytics facade, the back key silenced while a
    // full-screen ad shows, the level's play screen found through the manager, and the coin
    // glyph of texts.
    static void InstallHooks(MyManager::GameUI::UiManager& uiManager);
    // The purchase layer's pop-ups: the reward pop-up and the notification pop-up.
    static void InstallPurchaseHooks();
};

}  // namespace GameFlows::Main::UI
