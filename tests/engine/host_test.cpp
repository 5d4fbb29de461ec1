/*
 * Drives a headless game host and checks what comes out of it: a screenshot, the focus and pause
 * calls a component gets, and a button click. Events pushed into the host's window queue take
 * effect when the next frame is stepped, so the tests push, step and then look. A test that steps
 * frames by hand calls Start first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/GameHost.h"
#include "engine/host/PlaceholderCard.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/sdl/ImageFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

// Records the application's life as a game manager would see it.
class LifeRecorder : public Component {
  public:
    // Not owned, and both callbacks use it unchecked, so it must be set before the host delivers
    // an event.
    std::vector<std::string>* log = nullptr;
    void OnApplicationFocus(bool focus) override { log->push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
};

class HostTest : public UiWorldTest {
  protected:
    // The count bounds Run: the screenshot test passes 4 and finds 4 frames rendered. Tests that
    // step by hand pass -1.
    GameHostOptions Headless(int frames = 3) {
        GameHostOptions o;
        o.headless = true;
        o.frames = frames;
        return o;
    }
};

// The pointer id and position keep their defaults, so this suits only events that carry neither.
WindowEvent Simple(WindowEventType type) {
    WindowEvent e;
    e.type = type;
    return e;
}

}  // namespace

TEST_F(HostTest, HeadlessScreenshotWritesTheLastFrame) {
    PlaceholderCard::Build();
    GameHostOptions o = Headless(4);
    o.screenshotPath = dataDir + "/shot.png";
    GameHost host(*world, o);
    LogCapture log;
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(host.renderer()->framesRendered(), 4);
    EXPECT_TRUE(log.Contains(Renderer::kLogScreenshotWritten));
    auto shot = ImageFile::Load(o.screenshotPath);
    ASSERT_TRUE(shot.has_value());
    // No size is set in the options, so 540 by 960 is what the host gives by default. The tap test
    // relies on it for its middle point.
    EXPECT_EQ(shot->Width(), 540);
    EXPECT_EQ(shot->Height(), 960);
    // The card: the panel's light middle, and the title's ink on it.
    Rgba8 middle = shot->At(270, 560);
    EXPECT_GT(middle.r, 200);
    // Counting reddish pixels over an area does not depend on the exact shape of the letters. The
    // block is 340 by 100, or 34,000 pixels, so 500 asks for about 1.5 percent of it.
    int titleInk = 0;
    for (int y = 380; y < 480; ++y)
        for (int x = 100; x < 440; ++x)
            if (Rgba8 p = shot->At(x, y); p.r > 180 && p.g < 150 && p.b < 110) ++titleInk;
    EXPECT_GT(titleInk, 500);
}

TEST_F(HostTest, WindowEventsBecomeTheGamesLifeAndInput) {
    std::vector<std::string> life;
    world->CreateGameObject("Manager")->AddComponent<LifeRecorder>()->log = &life;
    GameHost host(*world, Headless(-1));
    ASSERT_TRUE(host.Start());
    auto push = [&](WindowEventType t) { host.windowEvents().Push(Simple(t)); };

    push(WindowEventType::FocusLost);
    push(WindowEventType::FocusLost);  // said twice, told once
    push(WindowEventType::Minimised);
    // One step handles all three queued events in the order they were pushed.
    host.StepFrame(1.0 / 60);
    push(WindowEventType::Restored);
    push(WindowEventType::FocusGained);
    host.StepFrame(1.0 / 60);
    EXPECT_EQ(life, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    WindowEvent down;
    down.type = WindowEventType::PointerDown;
    down.pointerId = -1;
    down.position = {100, 200};
    host.windowEvents().Push(down);
    host.StepFrame(1.0 / 60);
    // The pointer with id -1 is seen by the game as mouse button 0.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));

    // Closing the window: focus goes first, so the game saves, then the loop ends.
    life.clear();
    push(WindowEventType::QuitRequested);
    host.StepFrame(1.0 / 60);
    EXPECT_EQ(life, (std::vector<std::string>{"blur"}));
    EXPECT_TRUE(world->quitRequested());
    // The quit request is already in place, so Run has to return at once with 0 instead of looping
    // on.
    EXPECT_EQ(host.Run(), 0);
}

TEST_F(HostTest, ATapReachesAButtonThroughTheHost) {
    auto* canvas = ui::UiBuilder::CreateCanvas("Canvas");
    int clicks = 0;
    ui::Button* b = ui::UiBuilder::CreateButton("B", canvas->transform(), nullptr, "");
    b->onClick.AddListener([&] { ++clicks; });
    GameHost host(*world, Headless(-1));
    ASSERT_TRUE(host.Start());
    WindowEvent e;
    e.pointerId = -1;
    e.position = {270, 480};  // the middle of the output
    e.type = WindowEventType::PointerDown;
    host.windowEvents().Push(e);
    host.StepFrame(1.0 / 60);
    // The same id and position are kept, so the release pairs with the press. The frame stepped in
    // between lets the press be handled by itself first.
    e.type = WindowEventType::PointerUp;
    host.windowEvents().Push(e);
    host.StepFrame(1.0 / 60);
    EXPECT_EQ(clicks, 1);
}
