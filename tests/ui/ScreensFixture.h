#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
#include "gameplay/tiles/TileScr.h"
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
    void InstallRenderer() { UseWindow(720, 1280); }
    // An offscreen window of another shape from now on; the canvas is letterboxed into it.
    void UseWindow(int width, int height) {
        renderer.reset();
        device.reset();
        engine::Camera::SetOutputSize(width, height);
        device = engine::RenderDevice::Create(engine::RenderBackend::Offscreen, width, height, "screens");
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

    // Where a world rect (centre, size) is shown on the canvas (y up), worked out from the
    // camera's settings alone: its view is the whole 720x1280 canvas.
    static engine::Rect CanvasRectOfWorld(engine::Vec3 centre, engine::Vec2 size) {
        const engine::Camera* cam = engine::Camera::main();
        const float unit = 1280 / (2 * cam->orthographicSize);  // canvas units per world unit
        const engine::Vec3 c = cam->transform().position();
        const float x = 360 + (centre.x - c.x) * unit, y = 640 + (centre.y - c.y) * unit;
        return {x - size.x * unit * 0.5f, y - size.y * unit * 0.5f, size.x * unit, size.y * unit};
    }
    static engine::Rect CanvasRectOf(const engine::SpriteRenderer& r) {
        const engine::Vec3 s = r.transform().lossyScale();
        const engine::Vec2 size = r.DrawSize();
        return CanvasRectOfWorld(r.transform().position(), {size.x * std::abs(s.x), size.y * std::abs(s.y)});
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    static std::string Describe(const engine::Rect& r) {
        auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
        return "(" + n(r.x) + ", " + n(r.y) + ") " + n(r.w) + "x" + n(r.h);
    }
    // The tiles on the board, as drawn.
    std::vector<engine::Rect> BoardRects() const {
        std::vector<engine::Rect> out;
        for (auto* t : level->tileScrs)
            if (t->Active() && t->IsOnBoard()) out.push_back(CanvasRectOf(*t->tileBox_SpriteRenderer));
        return out;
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
