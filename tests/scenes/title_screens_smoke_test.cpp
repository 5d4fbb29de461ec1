/*
 * Walks the title scene through the intro, terms, title, login and signed-in screens on an
 * offscreen device and checks a captured picture of each. The fixture owns the device and the
 * renderer; Picture runs a frame, checks the capture and keeps it, while WaitFor pumps the world
 * until the next panel is ready. Each step starts from the state the previous one left, so the
 * screens cannot be reordered.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene2d/Camera.h"
#include "platform/auth/AuthService.h"
#include "platform/notification/NotificationService.h"
#include "platform/remote/RemoteConfig.h"
#include "scenes/GameScenes.h"
#include "services/authentication/GameAuthentication.h"
#include "support/Pictures.h"
#include "support/Pump.h"
#include "support/TestWorld.h"
#include "ui/title/TitleManager.h"
#include "ui/title/UiTitlePanel.h"
#include "ui/title/UiTitlePopupEUALPrivacyPanel.h"
#include "ui/title/UiTitlePopupLoginPanel.h"
#include "ui/title/UiVideoIntroPanel.h"
#include "ui/title/VideoIntroController.h"
#include "uiframework/UiManager.h"

namespace {
using GameFlows::Title::UiTitlePanel;
using GameFlows::Title::UiTitlePopupEUALPrivacyPanel;
using GameFlows::Title::UiTitlePopupLoginPanel;
using GameFlows::Title::Intro::UiVideoIntroPanel;
using MyManager::GameUI::UiManager;

// Runs at both ends of the test, so services installed by an earlier test are not used here and
// none from here reach the next.
void ResetServices() {
    platform::remote::RemoteConfig::Install(nullptr);
    platform::auth::AuthService::Install(nullptr);
    platform::notification::NotificationService::Install(nullptr);
}

// The title scene drawn offscreen, one picture per screen; a picture of one flat colour, or
// whose interface hardly changes the backdrop, fails.
class TitleScreensSmokeTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        ResetServices();
        engine::Application::SetOffline(true);
        // The environment variable chooses the folder, with a folder under the system temp
        // directory as the default. TearDown leaves the pictures there for inspection.
        const char* out = std::getenv("ZORVIK_SCREENS_OUT");
        outDir = out ? out : (std::filesystem::temp_directory_path() / "zorvik-screens").string();
        std::filesystem::create_directories(outDir);
        engine::Camera::SetOutputSize(720, 1280);
        device = engine::RenderDevice::Create(engine::RenderBackend::Offscreen, 720, 1280, "title");
        // A fatal failure here keeps the test body from running, and the next statement needs a
        // device to dereference.
        ASSERT_NE(device, nullptr);
        // Installed before the scene wakes, so the video player decodes pictures.
        renderer = engine::Renderer::Install(*world, *device);
    }
    void TearDown() override {
        // The device goes last of the three because the renderer was installed with references to
        // both the world and the device.
        world.reset();
        renderer.reset();
        device.reset();
        engine::Content::Reset();
        ResetServices();
        engine::Application::SetOffline(false);
        WorldTest::TearDown();
    }
    // The capture has to be requested before the frame that fills it. A missing capture ends only
    // this helper, so last then still holds the previous picture.
    void Picture(const std::string& name) {
        renderer->CaptureNextFrame();
        Frames(1);
        ASSERT_TRUE(renderer->lastCapture().has_value()) << name;
        const engine::Image img = *renderer->lastCapture();
        EXPECT_GT(SampledColours(img), 200u) << name << " looks blank";
        const std::string path = outDir + "/" + name + ".png";
        EXPECT_TRUE(renderer->WriteCapture(path)) << path;
        ExpectInterfaceDrawn(*renderer, img, name);
        last = img;
    }
    bool WaitFor(const std::function<bool()>& done) {
        return PumpUntil(*world, done, 1.0 / 30.0, std::chrono::milliseconds(60000));
    }
    // Null means either that there is no UiManager or that it returned no such panel; callers that
    // wait treat both as not there yet.
    template <class T>
    static T* Panel() {
        UiManager* ui = UiManager::Instance();
        return ui ? ui->GetPanel<T>() : nullptr;
    }
    // Being open is not enough, as the manager must also report itself free. A non-null panel
    // implies a manager, which is why Instance needs no second null check.
    template <class T>
    static bool Settled() {
        T* p = Panel<T>();
        return p && p->IsOpen() && UiManager::Instance()->IsFree();
    }

    std::string outDir;
    std::unique_ptr<engine::RenderDevice> device;
    std::shared_ptr<engine::Renderer> renderer;
    engine::Image last;
};
}  // namespace

TEST_F(TitleScreensSmokeTest, EveryTitleScreenDrawsSomething) {
    GameScenes::Register(*world, true);
    world->LoadScene(GameScenes::kLoadingIndex);
    ASSERT_TRUE(WaitFor([] { return Settled<UiVideoIntroPanel>(); }));
    // After the loading screen has faded out.
    Seconds(3.5, 1.0 / 30.0);
    Picture("intro");
    // Copied now because the next Picture overwrites last.
    const engine::Image early = last;
    Seconds(1.0, 1.0 / 30.0);
    Picture("intro_later");
    EXPECT_NE(early, last) << "the intro moves";

    ASSERT_TRUE(WaitFor([] { return Settled<UiTitlePopupEUALPrivacyPanel>(); }));
    Seconds(0.5, 1.0 / 30.0);
    Picture("terms");
    // The terms panel must then be gone from the manager altogether before the title counts as
    // settled.
    Panel<UiTitlePopupEUALPrivacyPanel>()->OnClick_OkBt();
    ASSERT_TRUE(WaitFor([] { return !Panel<UiTitlePopupEUALPrivacyPanel>() && Settled<UiTitlePanel>(); }));
    ASSERT_TRUE(WaitFor([] { return !MyManager::GameAuthentication::GameAuthentication::IsLock(); }));
    Picture("title");

    Panel<UiTitlePanel>()->OnClick_TabToStartBt();
    ASSERT_TRUE(WaitFor([] { return Settled<UiTitlePopupLoginPanel>(); }));
    Seconds(0.5, 1.0 / 30.0);
    Picture("login");
    UiManager::Instance()->ClosePanel(Panel<UiTitlePopupLoginPanel>());
    // Unlike the terms panel, the closed login panel is still expected from GetPanel, so the wait
    // looks at IsOpen instead of at null.
    ASSERT_TRUE(WaitFor(
        [] { return !Panel<UiTitlePopupLoginPanel>()->IsOpen() && UiManager::Instance()->IsFree(); }));

    Seconds(1.0, 1.0 / 30.0);
    Panel<UiTitlePanel>()->OnClick_GuestBt();
    // The end of the guest sign-in is read from the start label, which must equal tapToStart.
    ASSERT_TRUE(WaitFor([] { return Panel<UiTitlePanel>()->startTMP->text == UiTitlePanel::tapToStart; }));
    Picture("title_signed_in");
}
