/*
 * Checks where a RectTransform ends up on a 720 x 1280 canvas whose origin is at the bottom left,
 * and how that canvas maps to the screen. The first tests go from anchors, pivot, size and offset
 * to a canvas rect, then through the transform's scale, turn and position. The last changes the
 * output size and follows points from canvas to screen and back.
 */
#include <gtest/gtest.h>

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiLayout.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiRectTest : public UiWorldTest {};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.w, w, 1e-3);
    EXPECT_NEAR(r.h, h, 1e-3);
}

}  // namespace

TEST_F(UiRectTest, AnchorsPivotAndOffsetsPlaceRectsInCanvasUnits) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    // A top bar: stretched across the top, 120 high.
    RectTransform* bar = UiBuilder::CreateRect("Bar", canvas->transform());
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    // On a stretched axis sizeDelta is added to the span between the anchors: 720 - 40 = 680 wide.
    // On the other axis the anchors meet, so 120 is the height itself.
    bar->sizeDelta = {-40, 120};
    bar->SetAnchoredPosition({0, -10});
    ExpectRect(bar->CanvasRect(), 20, 1280 - 10 - 120, 680, 120);

    // A button in the bar's right end, pivot on its right edge.
    RectTransform* button = UiBuilder::CreateRect("Button", bar->transform(), {100, 80});
    button->Place({1, 0.5f}, {100, 80}, {-10, 0}, {1, 0.5f});
    // the bar's middle is at y 1150 + 60
    ExpectRect(button->CanvasRect(), 700 - 10 - 100, 1210 - 40, 100, 80);
    EXPECT_TRUE(button->ContainsCanvasPoint({640, 1210}));
    // The button spans x from 590 to 690, so 560 is still inside the bar but left of the button.
    EXPECT_FALSE(button->ContainsCanvasPoint({560, 1210}));

    // Parent changes move the child with it on the next UI pass.
    bar->sizeDelta = {-40, 200};
    UiLayout::RefreshAll();
    // The bar hangs from its top edge at 1270, so at 200 high its middle drops to 1170, and the
    // button, anchored to the middle, drops by 40.
    ExpectRect(button->CanvasRect(), 590, 1170 - 40, 100, 80);
}

TEST_F(UiRectTest, ScaleAndTurnOfTheTransformApplyAboutThePivot) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    RectTransform* box = UiBuilder::CreateRect("Box", canvas->transform(), {200, 100});
    box->transform().SetLocalScale({2, 2, 1});
    ExpectRect(box->CanvasRect(), 360 - 200, 640 - 100, 400, 200);
    box->transform().SetLocalScale({1, 1, 1});
    box->transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(box->CanvasRect(), 360 - 50, 640 - 100, 100, 200);
    // The point lies inside only after the turn: upright, the box reached y 690, turned it reaches
    // 740. The next point is the opposite case, inside the upright box but past the turned one's
    // right edge at 410.
    EXPECT_TRUE(box->ContainsCanvasPoint({360, 730}));
    EXPECT_FALSE(box->ContainsCanvasPoint({450, 640}));
}

TEST_F(UiRectTest, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    RectTransform* box = UiBuilder::CreateRect("Box", canvas->transform(), {100, 100});
    box->anchorMin = box->anchorMax = {0, 0};
    box->SetAnchoredPosition({50, 50});
    EXPECT_EQ(box->transform().position(), Vec3(50, 50, 0));
    // A tween written against the transform, as game code does it.
    Transform* t = &box->transform();
    // The local position counts from the canvas's centre at (360, 640). The target (-260, -490) is
    // therefore (100, 150) from the bottom-left anchor, which is what anchoredPosition has to
    // report.
    Tweens::To([t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); },
               Vec3{-260, -490, 0}, 0.5f)
        ->SetEase(Ease::Linear);
    // Longer than the tween's 0.5 seconds, so the end value has been set.
    Seconds(0.6);
    EXPECT_NEAR(box->anchoredPosition().x, 100, 1e-3);
    EXPECT_NEAR(box->anchoredPosition().y, 150, 1e-3);
    EXPECT_NEAR(box->CanvasRect().x, 50, 1e-3);
}

TEST_F(UiRectTest, CanvasFitsTheOutputWithBars) {
    struct Case {
        int w, h;
        float scale;
        Vec2 canvasOrigin;  // screen point of the canvas's top-left corner
    };
    // The scale is the smaller of w / 720 and h / 1280, and the room left over is split evenly.
    // For 1920 x 1080 that is 1080 / 1280 = 0.84375, a canvas 607.5 wide and a left bar of 656.25,
    // hence the half pixel of tolerance below.
    const Case cases[] = {
        {720, 1280, 1.0f, {0, 0}},     // exact
        {540, 960, 0.75f, {0, 0}},     // same shape, smaller
        {1280, 1280, 1.0f, {280, 0}},  // wide: bars left and right
        {720, 1600, 1.0f, {0, 160}},   // tall: bars above and below
        {1920, 1080, 0.84375f, {656, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Camera::SetOutputSize(c.w, c.h);
        EXPECT_NEAR(CanvasScaler::Scale(), c.scale, 1e-4);
        // The canvas's top is y 1280, while screen y starts at 0 at the top, so the mapping also
        // flips the axis.
        Vec2 topLeft = CanvasScaler::CanvasToScreen({0, 1280});
        EXPECT_NEAR(topLeft.x, c.canvasOrigin.x, 0.5);
        EXPECT_NEAR(topLeft.y, c.canvasOrigin.y, 0.5);
        Vec2 back = CanvasScaler::ScreenToCanvas(CanvasScaler::CanvasToScreen({100, 200}));
        EXPECT_NEAR(back.x, 100, 1e-2);
        EXPECT_NEAR(back.y, 200, 1e-2);
    }
}
