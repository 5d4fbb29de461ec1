/*
 * Prepares the title scene around content addresses. Panel templates are registered under fixed
 * addresses first, then the canvas with its UiManager, the video controller and the TitleManager
 * are created. The TitleManager receives the same address constants, so panels are named by
 * address and not built here. The canvas and the video controller are filled while inactive and
 * then switched on.
 */
#include "scenes/TitleScene.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayerComponent.h"
#include "ui/screens/MainSceneUi.h"
#include "ui/title/TitleManager.h"
#include "ui/title/UiTitlePanel.h"
#include "ui/title/UiTitlePopupEUALPrivacyPanel.h"
#include "ui/title/UiTitlePopupLoginPanel.h"
#include "ui/title/UiVideoIntroPanel.h"
#include "ui/title/VideoIntroController.h"
#include "uiframework/UiKit.h"
#include "uiframework/UiManager.h"

namespace {
using GameFlows::Title::TitleManager;
using GameFlows::Title::Intro::VideoIntroController;
using MyManager::GameUI::UiKit;
using MyManager::GameUI::UiManager;

// Passed to the video controller as it is; unlike the four panel addresses, it gets no template in
// this scene.
constexpr const char* kIntroVideo = "Title/IntroVideo";
constexpr const char* kVideoPanel = "Title/UiVideoIntroPanel";
constexpr const char* kTitlePanel = "Title/UiTitlePanel";
constexpr const char* kTermsPanel = "Title/UiTitlePopupEULAPanel";
constexpr const char* kLoginPanel = "Title/UiTitlePopupLoginPanel";
constexpr int kCanvasOrder = 10;

// Ties an address to the panel class's Build function, which runs when the template is used and
// not at registration. Content that already exists at the address takes precedence, so a second
// visit to the title does not register it again.
template <class Panel>
void RegisterPanel(const char* address) {
    if (engine::Content::Exists(address)) return;
    engine::Content::RegisterTemplate(address, [](engine::Transform* parent) -> engine::GameObject* {
        return &Panel::Build(parent)->gameObject();
    });
}
}  // namespace

void BuildTitleScene(engine::World& world) {
    RegisterPanel<GameFlows::Title::Intro::UiVideoIntroPanel>(kVideoPanel);
    RegisterPanel<GameFlows::Title::UiTitlePanel>(kTitlePanel);
    RegisterPanel<GameFlows::Title::UiTitlePopupEUALPrivacyPanel>(kTermsPanel);
    RegisterPanel<GameFlows::Title::UiTitlePopupLoginPanel>(kLoginPanel);

    auto* root = world.CreateGameObject("UiCanvas");
    root->SetActive(false);
    root->AddComponent<engine::ui::RectTransform>();
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = kCanvasOrder;
    auto* manager = root->AddComponent<UiManager>();
    // Both parents and the hooks are set before the root is activated, so the manager starts with
    // somewhere to put its panels.
    manager->menusParent = UiKit::Node(root, "Menus");
    manager->popupsParent = UiKit::Node(root, "Popups");
    GameFlows::Main::UI::MainSceneUi::InstallHooks(*manager);
    root->SetActive(true);

    auto* videoObj = world.CreateGameObject("VideoIntroController");
    videoObj->SetActive(false);
    auto* video = videoObj->AddComponent<VideoIntroController>();
    video->videoIntro_AR = kIntroVideo;
    // The player is a child of the controller's object and is added before that object is
    // activated.
    world.CreateGameObject("VideoPlayer", &videoObj->transform())
        ->AddComponent<engine::VideoPlayerComponent>();
    videoObj->SetActive(true);

    auto* title = world.CreateGameObject("TitleManager")->AddComponent<TitleManager>();
    // These must be the constants registered above; a different text would name an address without
    // a template.
    title->uiVideoIntroPanelAR = kVideoPanel;
    title->uiTitlePanelAR = kTitlePanel;
    title->uiTitlePopupEULAPanelAR = kTermsPanel;
    title->uiTitlePopupLoginPanelAR = kLoginPanel;
}
