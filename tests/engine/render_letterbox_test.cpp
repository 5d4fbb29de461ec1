/*
 * Checks how a fixed canvas is fitted into an output of another size: one uniform scale, a centred
 * viewport and two bars over the rest. The parameterised suite runs one body over a table of
 * sizes, and the plain tests cover points, bars, rectangles, outputs without area and a canvas of
 * another size. What a Letterbox reports follows its last SetOutputSize, so the tests call that
 * first and may call it again on the same object.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/Letterbox.h"

using namespace engine;

namespace {

// One row of the table: viewport is in output pixels, and scale is output pixels per canvas unit.
struct Case {
    const char* name;
    PixelSize output;
    float scale;
    Rect viewport;
};

// Test names, not bytes, in listings.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class LetterboxFit : public ::testing::TestWithParam<Case> {};

TEST_P(LetterboxFit, ScalesUniformlyAndCentres) {
    const Case& c = GetParam();
    Letterbox box;
    box.SetOutputSize(c.output);
    EXPECT_FLOAT_EQ(box.Scale(), c.scale);
    EXPECT_FLOAT_EQ(box.Viewport().x, c.viewport.x);
    EXPECT_FLOAT_EQ(box.Viewport().y, c.viewport.y);
    EXPECT_FLOAT_EQ(box.Viewport().w, c.viewport.w);
    EXPECT_FLOAT_EQ(box.Viewport().h, c.viewport.h);

    // The canvas corners land on the viewport's corners, and back.
    const Vec2 topLeft = box.CanvasToOutput(Vec2{0, 0});
    const Vec2 bottomRight = box.CanvasToOutput(Vec2{720, 1280});
    EXPECT_FLOAT_EQ(topLeft.x, c.viewport.x);
    EXPECT_FLOAT_EQ(bottomRight.y, c.viewport.y + c.viewport.h);
    // The trip multiplies by the scale and divides by it again, so it is compared with a
    // tolerance.
    const Vec2 middle = box.OutputToCanvas(box.CanvasToOutput(Vec2{360, 640}));
    EXPECT_NEAR(middle.x, 360, 1e-3);
    EXPECT_NEAR(middle.y, 640, 1e-3);

    // Bars and viewport together cover the output.
    const auto bars = box.Bars();
    const float covered = bars[0].w * bars[0].h + bars[1].w * bars[1].h + c.viewport.w * c.viewport.h;
    EXPECT_NEAR(covered, float(c.output.width) * float(c.output.height), 1.0f);
}

// The scale is the smaller of width / 720 and height / 1280. For landscape that is 1080 / 1280 =
// 0.84375, the viewport is 720 * 0.84375 = 607.5 wide, and half of the spare 1312.5 is 656.25. The
// origin is expected at the nearest whole pixel, 656, while the size keeps its fraction.
INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxFit,
                         ::testing::Values(Case{"default_window", {540, 960}, 0.75f, {0, 0, 540, 960}},
                                           Case{"reference", {720, 1280}, 1.0f, {0, 0, 720, 1280}},
                                           Case{"full_hd_portrait", {1080, 1920}, 1.5f, {0, 0, 1080, 1920}},
                                           Case{"landscape", {1920, 1080}, 0.84375f, {656, 0, 607.5f, 1080}},
                                           Case{"square", {1000, 1000}, 0.78125f, {219, 0, 562.5f, 1000}},
                                           Case{"tall_phone", {720, 1600}, 1.0f, {0, 160, 720, 1280}},
                                           Case{"narrow", {360, 1280}, 0.5f, {0, 320, 360, 640}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, WindowPixelsMapToCanvasPoints) {
    struct Row {
        Vec2 window;
        Vec2 canvas;
        bool inside;
    };
    Letterbox box;
    box.SetOutputSize({1920, 1080});  // viewport x 656, scale 0.84375
    // 303.75 is 360 * 0.84375 and 1263.5 is 656 + 607.5, so these rows hit the viewport's origin,
    // centre and far corner; the far edge counts as inside. Points on the bars are not clamped: x
    // 100 gives about -659 on the canvas.
    const Row rows[] = {
        {{656, 0}, {0, 0}, true},
        {{656 + 303.75f, 540}, {360, 640}, true},
        {{1263.5f, 1080}, {720, 1280}, true},
        {{100, 500}, {(100 - 656) / 0.84375f, 500 / 0.84375f}, false},  // left bar
        {{1900, 10}, {(1900 - 656) / 0.84375f, 10 / 0.84375f}, false},  // right bar
    };
    for (const Row& row : rows) {
        const Vec2 canvas = box.OutputToCanvas(row.window);
        EXPECT_NEAR(canvas.x, row.canvas.x, 1e-3) << row.window.x;
        EXPECT_NEAR(canvas.y, row.canvas.y, 1e-3) << row.window.y;
        EXPECT_EQ(box.InViewport(row.window), row.inside) << row.window.x;
    }
}

TEST(Letterbox, BarsSitOnTheSidesThatDoNotFit) {
    Letterbox box;
    box.SetOutputSize({1000, 1000});
    auto bars = box.Bars();
    EXPECT_EQ(bars[0], (Rect{0, 0, 219, 1000}));
    // The left bar is 218.75 rounded to 219, so the right one starts at 219 + 562.5 = 781.5 and
    // takes the remaining 218.5.
    EXPECT_EQ(bars[1], (Rect{781.5f, 0, 218.5f, 1000}));

    box.SetOutputSize({720, 1600});
    bars = box.Bars();
    EXPECT_EQ(bars[0], (Rect{0, 0, 720, 160}));
    EXPECT_EQ(bars[1], (Rect{0, 1440, 720, 160}));

    box.SetOutputSize({540, 960});
    bars = box.Bars();
    EXPECT_EQ(bars[0].w * bars[0].h + bars[1].w * bars[1].h, 0);
}

TEST(Letterbox, CanvasRectsScaleWithTheViewport) {
    Letterbox box;
    box.SetOutputSize({720, 1600});
    EXPECT_EQ(box.CanvasToOutput(Rect{10, 20, 100, 50}), (Rect{10, 180, 100, 50}));
    box.SetOutputSize({540, 960});
    EXPECT_EQ(box.CanvasToOutput(Rect{100, 200, 40, 80}), (Rect{75, 150, 30, 60}));
}

TEST(Letterbox, AnOutputWithNoAreaMapsNothing) {
    Letterbox box;
    box.SetOutputSize({0, 0});  // a minimised window
    EXPECT_EQ(box.Scale(), 0);
    EXPECT_EQ(box.OutputToCanvas(Vec2{10, 10}), (Vec2{0, 0}));
    // Without area not even the viewport's own origin is inside.
    EXPECT_FALSE(box.InViewport(Vec2{0, 0}));
    box.SetOutputSize({-5, 100});
    EXPECT_EQ(box.Scale(), 0);
}

TEST(Letterbox, OtherCanvasSizesWork) {
    Letterbox box(Vec2{100, 100});
    box.SetOutputSize({300, 200});
    EXPECT_FLOAT_EQ(box.Scale(), 2);
    // 300 / 100 would allow a scale of 3, but 200 / 100 limits it to 2, which leaves 50 on either
    // side.
    EXPECT_EQ(box.Viewport(), (Rect{50, 0, 200, 200}));
}
