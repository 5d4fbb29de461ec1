#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/GameCoreData.h"
#include "gameplay/MainFlowFixture.h"
#include "support/UiFind.h"
#include "ui/popups/UiPopupNotificationPanel.h"
#include "ui/popups/UiPopupRewardedPanel.h"
#include "ui/popups/UiPopupUnlockRewardedPanel.h"
#include "ui/popups/UiPopupWelcombackPanel.h"
#include "ui/screens/MainSceneUi.h"
#include "ui/screens/UiLoseGamePanel.h"
#include "ui/screens/UiMainPanel.h"
#include "ui/screens/UiPausePanel.h"
#include "ui/screens/UiPlayPanel.h"
#include "ui/screens/UiWinGamePanel.h"

namespace screens_test {

using namespace GameFlows::Main::UI;
using GameFlows::Main::MainManager;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;
using Type = MyManager::Gameplay::GameplayType;

// The whole main scene with the real screens: the flow's own test scene (application, services,
// player record, gameplay, main flow) with its stand-in screens replaced by the ones the main
// scene builds. Buttons are pressed the way a player presses them: taps on the window.
class ScreensTest : public mainflow_test::MainFlowTest {
  protected:
    void SetUp() override {
        MainFlowTest::SetUp();
        LinkAsset("Themes BG");
        world->DestroyImmediate(&ui->gameObject());
        sceneUi = MainSceneUi::Build(*world);
        ui = sceneUi.uiManager;
        main->uiOtherQuickNotification = sceneUi.toast;
        homePanel = ui->GetPanel<UiMainPanel>();
        playPanel = ui->GetPanel<UiPlayPanel>();
        winPanel = ui->GetPanel<UiWinGamePanel>();
        losePanel = ui->GetPanel<UiLoseGamePanel>();
        pausePanel = ui->GetPanel<UiPausePanel>();
        rewardPanel = ui->GetPanel<UiPopupRewardedPanel>();
    }
    void TearDown() override {
        renderer.reset();
        MainFlowTest::TearDown();
        device.reset();
    }

    // A level file of the shipped set, copied into the test's own level folder.
    void CopyShippedLevel(int number) {
        namespace fs = std::filesystem;
        const std::string name = "Zorvik/levels 1New/Level " + std::to_string(number) + ".json";
        fs::copy_file(fs::path(originalAssets) / name, fs::path(assetsDir) / name,
                      fs::copy_options::overwrite_existing);
    }
    void LinkAsset(const std::string& folder) {
        namespace fs = std::filesystem;
        if (fs::exists(fs::path(originalAssets) / folder) && !fs::exists(fs::path(assetsDir) / folder))
            fs::create_directory_symlink(fs::path(originalAssets) / folder, fs::path(assetsDir) / folder);
    }

    // The object named `name` inside the panel (depth first), or none.
    static engine::GameObject* FindIn(engine::GameObject& root, const std::string& name) {
        return FindNamed(root, name);
    }
    // Taps the middle of a button of the panel, as a player would.
    void Tap(UiPanelAbstract* panel, const std::string& button) {
        ASSERT_NE(panel, nullptr);
        engine::GameObject* target = FindIn(panel->gameObject(), button);
        ASSERT_NE(target, nullptr) << button;
        ASSERT_TRUE(target->activeInHierarchy()) << button << " is hidden";
        engine::ui::UiLayout::RefreshAll();
        const engine::Rect r = engine::ui::RectTransform::Of(*target)->CanvasRect();
        engine::InputSimulator::TapCanvas(*world, {r.x + r.w / 2, r.y + r.h / 2});
    }
    // Lets transitions and reveals finish.
    void Settle(double seconds = 1.0) { Seconds(seconds); }

    // An offscreen window of the reference size, for pictures of the screens. Software drawing
    // is slow, so the renderer only runs for the frames that are kept (StartRendering).
    void InstallRenderer() {
        engine::Camera::SetOutputSize(720, 1280);
        device = engine::RenderDevice::Create(engine::RenderBackend::Offscreen, 720, 1280, "screens");
        ASSERT_NE(device, nullptr);
    }
    void StartRendering() { renderer = engine::Renderer::Install(*world, *device); }
    void StopRendering() { renderer.reset(); }
    // The background picture the themes draw behind the board, for realistic pictures.
    void AddBackdrop(const std::string& picture = "Themes BG/bg_meadow.jpg") {
        auto* bg = world->CreateGameObject("Backdrop");
        backdrop = bg->AddComponent<engine::SpriteRenderer>();
        backdrop->sprite = engine::Sprites::Load(picture);
        backdrop->sortingOrder = -1000;
    }
    // Covers the camera's view, which follows the size of each level.
    void FitBackdrop() {
        engine::Camera* cam = engine::Camera::main();
        if (!backdrop || !cam) return;
        const float h = cam->orthographicSize * 2;
        backdrop->size = {h * 720.0f / 1280.0f, h};
        const engine::Vec3 c = cam->transform().position();
        backdrop->transform().SetPosition({c.x, c.y, 0});
    }

    MainSceneUi::Objects sceneUi;
    UiMainPanel* homePanel = nullptr;
    UiPlayPanel* playPanel = nullptr;
    UiWinGamePanel* winPanel = nullptr;
    UiLoseGamePanel* losePanel = nullptr;
    UiPausePanel* pausePanel = nullptr;
    UiPopupRewardedPanel* rewardPanel = nullptr;
    engine::SpriteRenderer* backdrop = nullptr;
    std::unique_ptr<engine::RenderDevice> device;
    std::shared_ptr<engine::Renderer> renderer;
};

}  // namespace screens_test
