#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/InputSimulator.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/ScreensFixture.h"

namespace screens_test {
namespace {

struct WindowShape {
    int width, height;
};

void PrintTo(const WindowShape& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

// The play screen in windows of other shapes than the canvas: the board and the buttons are
// one letterboxed picture, so a tap lands on what is drawn under it.
class PlayWindowTest : public ScreensTest, public testing::WithParamInterface<WindowShape> {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        CopyShippedLevel(1);
        engine::Camera::SetOutputSize(GetParam().width, GetParam().height);
    }
    void TearDown() override {
        engine::Camera::SetOutputSize(540, 960);
        ScreensTest::TearDown();
    }
};

TEST_P(PlayWindowTest, ATapHitsTheTileAndTheButtonDrawnUnderIt) {
    StartUp();
    Settle();
    Tap(homePanel, "PlayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    ASSERT_FALSE(level->tileScrs.empty());

    // Where the canvas shows each tile, worked out from the canvas alone and put on the window
    // the way the UI is: the camera draws it there, and a tap there takes the tile.
    Gameplays::Zorvik::TileScr* far = nullptr;
    for (auto* t : level->tileScrs) {
        const engine::Vec2 canvas = CanvasRectOfWorld(t->trans->position(), {}).Center();
        const engine::Vec2 window = engine::ui::CanvasScaler::CanvasToScreen(canvas);
        const engine::Vec2 drawn = engine::Camera::main()->WorldToScreenPoint(t->trans->position());
        EXPECT_NEAR(drawn.x, window.x, 1) << "tile " << t->numId;
        EXPECT_NEAR(drawn.y, window.y, 1) << "tile " << t->numId;
        if (t->isSelectable &&
            (!far || std::abs(t->trans->position().x) > std::abs(far->trans->position().x)))
            far = t;
    }
    ASSERT_NE(far, nullptr);
    const engine::Vec2 window =
        engine::ui::CanvasScaler::CanvasToScreen(CanvasRectOfWorld(far->trans->position(), {}).Center());
    engine::InputSimulator::TapScreen(*world, window);
    Settle();
    EXPECT_TRUE(far->isPickedup()) << "the tap at " << window.x << "," << window.y << " missed its tile";

    Tap(playPanel, "PauseBt");
    Settle();
    EXPECT_EQ(Top(), pausePanel);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayWindowTest,
                         testing::Values(WindowShape{720, 1280}, WindowShape{360, 1000},
                                         WindowShape{1280, 720}));

}  // namespace
}  // namespace screens_test
