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

TEST_F(Scene2dTest, PointQueryHonoursBoundsLayerAndActiveState) {
    auto* a = world->CreateGameObject("a");
    a->layer = 3;
    auto* box = a->AddComponent<BoxCollider2D>();
    box->size = {1.5f, 1.5f};
    a->transform().SetPosition({2, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({2.7f, 0.7f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({2.8f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, 1 << 3), box);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, 1 << 4), nullptr);
    a->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}
