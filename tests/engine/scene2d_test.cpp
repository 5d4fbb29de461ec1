/*
 * Checks the 2D camera's mapping between window pixels and world units, and point queries against
 * box colliders. Each test builds its objects in the fixture's world. The output size is set
 * through a static Camera call, so the camera tests choose it before reading a mapping.
 */
#include <gtest/gtest.h>

#include "engine/scene2d/BoxCollider2D.h"
#include "engine/scene2d/Camera.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {
class Scene2dTest : public WorldTest {};
}  // namespace

TEST_F(Scene2dTest, CameraMapsScreenToWorldAndBack) {
    Camera::SetOutputSize(540, 960);
    auto* go = world->CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    // Half the view's height in world units: 960 pixels cover 16 units, so a unit is 60 pixels.
    // The top row is then y = 2 + 8 = 10.
    cam->orthographicSize = 8;
    go->transform().SetPosition({1, 2, -10});
    EXPECT_EQ(Camera::main(), cam);
    Vec3 centre = cam->ScreenToWorldPoint({270, 480});
    EXPECT_FLOAT_EQ(centre.x, 1);
    EXPECT_FLOAT_EQ(centre.y, 2);
    Vec3 top = cam->ScreenToWorldPoint({270, 0});
    EXPECT_FLOAT_EQ(top.y, 10);
    Vec2 back = cam->WorldToScreenPoint({3, 2, 0});
    EXPECT_FLOAT_EQ(back.x, 270 + 2 * 60);
    EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6);
}

// The camera's view is the canvas's letterboxed rect in every window shape, so a point of the
// board and the canvas point over it land on the same window pixel, and a press maps back.
TEST_F(Scene2dTest, CameraFollowsTheCanvasLetterboxInEveryWindowShape) {
    auto* go = world->CreateGameObject("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = 10;
    go->transform().SetPosition({1, 2, -10});
    struct Shape {
        int w, h;
        Rect view;
    };
    // Each view is the largest 9:16 rect centred in the window. In 360 x 1000 the width limits it:
    // 360 / 0.5625 = 640 high, with bars of (1000 - 640) / 2 = 180.
    const Shape shapes[] = {
        {720, 1280, {0, 0, 720, 1280}}, {360, 1000, {0, 180, 360, 640}}, {1280, 720, {438, 0, 405, 720}}};
    for (const Shape& s : shapes) {
        Camera::SetOutputSize(s.w, s.h);
        const Rect view = Camera::Viewport();
        EXPECT_NEAR(view.x, s.view.x, 0.5f) << s.w << "x" << s.h;
        EXPECT_NEAR(view.y, s.view.y, 0.5f) << s.w << "x" << s.h;
        EXPECT_NEAR(view.w, s.view.w, 0.5f) << s.w << "x" << s.h;
        EXPECT_NEAR(view.h, s.view.h, 0.5f) << s.w << "x" << s.h;
        EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6) << s.w << "x" << s.h;
        // the view's top-right quarter point: canvas (540, 320) from the top-left
        const Vec3 world{1 + 0.5f * 10 * 0.5625f, 2 + 0.5f * 10, 0};
        const Vec2 screen = cam->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.x, view.x + view.w * 0.75f, 0.5f) << s.w << "x" << s.h;
        EXPECT_NEAR(screen.y, view.y + view.h * 0.25f, 0.5f) << s.w << "x" << s.h;
        const Vec3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        // a press on a bar lies outside the view
        if (view.x > 0) {
            // The view's left edge is world x = 1 - 5.625 = -4.625; a point halfway into the bar
            // must map beyond it, not be clamped to it.
            EXPECT_LT(cam->ScreenToWorldPoint({view.x * 0.5f, view.y + 10}).x, 1 - 10 * 0.5625f);
        }
        if (view.y > 0) {
            EXPECT_GT(cam->ScreenToWorldPoint({10, view.y * 0.5f}).y, 2 + 10);
        }
    }
    // The size is static state that outlives this test's world, so the last shape must not leak
    // into later tests.
    Camera::SetOutputSize(540, 960);
}

TEST_F(Scene2dTest, PointQueryHonoursBoundsLayerAndActiveState) {
    auto* a = world->CreateGameObject("a");
    a->layer = 3;
    auto* box = a->AddComponent<BoxCollider2D>();
    box->size = {1.5f, 1.5f};
    // The box now covers x 1.25 to 2.75. No frame runs before the queries, so they must see the
    // new position at once.
    a->transform().SetPosition({2, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({2.7f, 0.7f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({2.8f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, 1 << 3), box);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, 1 << 4), nullptr);
    a->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}
