#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSpriteAsset.h"
#include "engine/ui/UiBuilder.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Rgba8 kRed{220, 30, 30, 255};
constexpr Rgba8 kBlue{30, 60, 220, 255};
constexpr Rgba8 kEdge{20, 20, 120, 255};
constexpr Rgba8 kMiddle{235, 235, 250, 255};
constexpr Rgba8 kYellow{250, 210, 20, 255};
constexpr Rgba8 kGreen{30, 200, 60, 255};

bool Near(Rgba8 a, Rgba8 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Pixels in a screen rect that pass the test.
template <class F>
int Count(const engine::Image& img, Rect r, F f) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
            if (f(img.At(x, y))) ++n;
    return n;
}

class RendererTest : public UiWorldTest {
  protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        device = RenderDevice::Create(RenderBackend::Offscreen, 540, 960, "test");
        ASSERT_NE(device, nullptr);
        renderer = Renderer::Install(*world, *device);
        GameObject* cam = world->CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 8;  // 60 pixels a unit at 960 high
        camera->backgroundColor = Color::FromRGBA8(30, 30, 40);
    }
    void TearDown() override {
        renderer.reset();
        UiWorldTest::TearDown();
        device.reset();
    }
    engine::Image Render() {
        renderer->CaptureNextFrame();
        Frames(1);
        EXPECT_TRUE(renderer->lastCapture().has_value());
        return renderer->lastCapture().value_or(engine::Image());
    }
    // Canvas rect (y up) to screen pixels at this output (scale 0.75).
    static Rect Screen(Rect canvas) { return CanvasScaler::CanvasRectToScreen(canvas); }

    std::unique_ptr<RenderDevice> device;
    std::shared_ptr<Renderer> renderer;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(RendererTest, SpritesDrawBySortingOrderAtTheirWorldPlaces) {
    WritePicture("tiles/red.png", Solid(100, 100, kRed));
    WritePicture("tiles/blue.png", Solid(100, 100, kBlue));
    auto* a = world->CreateGameObject("Red")->AddComponent<SpriteRenderer>();
    a->sprite = Sprites::Load("tiles/red.png");
    a->sortingOrder = 5;
    a->transform().SetPosition({-2, 5, 0});
    auto* b = world->CreateGameObject("Blue")->AddComponent<SpriteRenderer>();
    b->sprite = Sprites::Load("tiles/blue.png");
    b->transform().SetPosition({-1.5f, 5, -1});  // nearer, but a lower order
    auto* c = world->CreateGameObject("Flip")->AddComponent<SpriteRenderer>();
    c->sprite = Sprites::Load("tiles/blue.png");
    c->transform().SetPosition({3, 0, 0});
    c->transform().SetLocalEulerAngles({0, 60, 0});  // half turned: half as wide

    engine::Image img = Render();
    // red: screen (150, 180) +-30; blue: (180, 180) +-30
    EXPECT_TRUE(Near(img.At(150, 180), kRed));
    EXPECT_TRUE(Near(img.At(170, 180), kRed));  // overlap: the higher order wins
    EXPECT_TRUE(Near(img.At(200, 180), kBlue));
    EXPECT_TRUE(Near(img.At(5, 5), Rgba8{30, 30, 40, 255}));  // cleared with the camera's colour
    // the turned tile: centre (450, 480), 30 wide instead of 60
    EXPECT_TRUE(Near(img.At(450, 480), kBlue));
    EXPECT_TRUE(Near(img.At(470, 480), Rgba8{30, 30, 40, 255}));
    EXPECT_EQ(renderer->lastDrawCount(), 3);

    a->color = Color(1, 1, 1, 0);  // a transparent sprite is skipped
    Render();
    EXPECT_EQ(renderer->lastDrawCount(), 2);
}

TEST_F(RendererTest, NineSliceButtonTextRichTextAndFillsLandWhereTheyShould) {
    WritePicture("ui/frame.png", UiWorldTest::Frame(64, 16, kEdge, kMiddle));
    WritePicture("icons/coin.png", Solid(32, 32, kYellow));
    WritePicture("ui/white.png", Solid(64, 64, {255, 255, 255, 255}));
    auto sprites = std::make_shared<TextSpriteAsset>();
    sprites->sprites.push_back(Sprites::Load("icons/coin.png"));
    TextSpriteAsset::SetDefault(sprites);

    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    Transform& root = canvas->transform();
    // A 9-slice button, 300 x 100 at canvas (210..510, 490..590), with a black label.
    Button* button = UiBuilder::CreateButton(
        "Button", root, Sprites::WithBorder("ui/frame.png", 16, 16, 16, 16), "Hello", {300, 100}, 48);
    button->rectTransform().SetAnchoredPosition({0, -100});
    Text* label = button->gameObject().GetComponentInChildren<Text>();
    label->color = Color::Black();
    // A rich-text line at canvas y 850..930.
    Text* line =
        UiBuilder::CreateText("Line", root, "<color=#FF0000>Red</color> and <size=60>big</size> <sprite=0>",
                              40, Color::White(), Text::Alignment::MiddleLeft, {600, 80});
    line->rectTransform().SetAnchoredPosition({0, 250});
    // A quarter of a radial fill from the top, clockwise: the top-right quarter.
    ui::Image* timer = UiBuilder::CreateImage("Timer", root, Sprites::Load("ui/white.png"),
                                              Color::FromRGBA8(30, 200, 60), {200, 200});
    timer->rectTransform().SetAnchoredPosition({-200, -400});  // canvas (60..260, 140..340)
    timer->type = ui::Image::Type::Filled;
    timer->fillMethod = ui::Image::FillMethod::Radial360;
    timer->fillOrigin = ui::Image::Top;
    timer->fillAmount = 0.25f;
    // A bar filled 40 % from the left.
    ui::Image* bar = UiBuilder::CreateImage("Bar", root, nullptr, Color::FromRGBA8(30, 60, 220), {300, 40});
    bar->rectTransform().SetAnchoredPosition({150, -400});  // canvas (360..660, 220..260)
    bar->type = ui::Image::Type::Filled;
    bar->fillMethod = ui::Image::FillMethod::Horizontal;
    bar->fillAmount = 0.4f;
    // Hidden by its group, and clipped by a mask.
    ui::Image* ghost = UiBuilder::CreateImage("Ghost", root, nullptr, Color(1, 0, 1), {200, 200});
    ghost->rectTransform().SetAnchoredPosition({0, 0});
    ghost->gameObject().AddComponent<CanvasGroup>()->alpha = 0;
    RectTransform* window = UiBuilder::CreateRect("Window", root, {100, 100});
    window->SetAnchoredPosition({0, -560});  // canvas (310..410, 30..130)
    window->gameObject().AddComponent<RectMask2D>();
    UiBuilder::CreateImage("Wide", window->transform(), nullptr, Color::FromRGBA8(250, 140, 0), {400, 100});

    engine::Image img = Render();
    if (const char* keep = std::getenv("ZORVIK_RENDER_TEST_PNG")) renderer->WriteCapture(keep);

    // 9-slice: borders stay 16 canvas units (12 px) thick however wide the button is.
    Rect b = Screen({210, 490, 300, 100});  // x 157.5..382.5, y 517.5..592.5
    float midY = b.y + b.h / 2;
    EXPECT_TRUE(Near(img.At(static_cast<int>(b.x + 5), static_cast<int>(midY)), kEdge));
    EXPECT_TRUE(Near(img.At(static_cast<int>(b.x + 20), static_cast<int>(b.y + 20)), kMiddle));
    EXPECT_TRUE(Near(img.At(static_cast<int>(b.x + b.w - 5), static_cast<int>(b.y + 5)), kEdge));
    // The label is drawn inside the button's middle, dark on light.
    int ink =
        Count(img, {b.x + 14, b.y + 14, b.w - 28, b.h - 28}, [](Rgba8 p) { return p.r < 90 && p.b < 90; });
    EXPECT_GT(ink, 150);

    // The rich line: red letters on the left, the coin sprite on the right, white between.
    Rect l = Screen({60, 850, 600, 80});
    int red = Count(img, {l.x, l.y, 90, l.h}, [](Rgba8 p) { return p.r > 180 && p.g < 80 && p.b < 80; });
    int white =
        Count(img, {l.x + 90, l.y, 120, l.h}, [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    int yellow = Count(img, l, [](Rgba8 p) { return Near(p, kYellow, 20); });
    EXPECT_GT(red, 60);
    EXPECT_GT(white, 60);
    EXPECT_GT(yellow, 300);  // a 40-unit (30 px) square, fitted in the line
    // The big word reaches higher than the small red one: sizes share a baseline.
    auto topRow = [&](auto pass) {
        for (int y = static_cast<int>(l.y); y < static_cast<int>(l.y + l.h); ++y)
            for (int x = static_cast<int>(l.x); x < static_cast<int>(l.x + l.w); ++x)
                if (pass(img.At(x, y))) return y;
        return -1;
    };
    int redTop = topRow([](Rgba8 p) { return p.r > 180 && p.g < 80 && p.b < 80; });
    int whiteTop = topRow([](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    EXPECT_LT(whiteTop, redTop - 5);

    // Radial fill: only the top-right quarter.
    Rect t = Screen({60, 140, 200, 200});
    auto green = [&](float fx, float fy) {
        return Near(img.At(static_cast<int>(t.x + t.w * fx), static_cast<int>(t.y + t.h * fy)), kGreen);
    };
    EXPECT_TRUE(green(0.75f, 0.25f));
    EXPECT_FALSE(green(0.25f, 0.25f));
    EXPECT_FALSE(green(0.75f, 0.75f));
    EXPECT_FALSE(green(0.25f, 0.75f));
    // Horizontal fill: the first 40 %.
    Rect r = Screen({360, 220, 300, 40});
    EXPECT_TRUE(Near(img.At(static_cast<int>(r.x + r.w * 0.35f), static_cast<int>(r.y + 15)), kBlue, 20));
    EXPECT_FALSE(Near(img.At(static_cast<int>(r.x + r.w * 0.45f), static_cast<int>(r.y + 15)), kBlue, 20));

    // Nothing of the ghost; the wide bar only inside its window.
    Rect g = Screen({260, 540, 200, 200});
    EXPECT_EQ(
        Count(img, {g.x + 10, g.y + 10, 20, 20}, [](Rgba8 p) { return p.r > 200 && p.b > 200 && p.g < 50; }),
        0);
    Rect w = Screen({310, 30, 100, 100});
    auto orange = [](Rgba8 p) { return p.r > 200 && p.g > 100 && p.g < 180 && p.b < 50; };
    EXPECT_TRUE(orange(img.At(static_cast<int>(w.x + 50), static_cast<int>(w.y + 37))));
    EXPECT_FALSE(orange(img.At(static_cast<int>(w.x - 20), static_cast<int>(w.y + 37))));
    TextSpriteAsset::SetDefault(nullptr);
}

TEST_F(RendererTest, TexturesAreLoadedOnceAndAMissingPictureIsLoggedOnce) {
    WritePicture("tiles/red.png", Solid(10, 10, kRed));
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    for (int i = 0; i < 5; ++i)
        UiBuilder::CreateImage("Same", canvas->transform(), Sprites::Load("tiles/red.png"));
    UiBuilder::CreateImage("Missing", canvas->transform(), Sprites::Load("tiles/none.png"));
    LogCapture log;
    Render();
    Render();
    EXPECT_EQ(renderer->textures().Count(), 2u);
    EXPECT_EQ(log.Count(TextureCache::kLogMissing), 1);
}

TEST(NullRendererTest, KeepsTheUiPassWithoutDrawing) {
    engine::World world;
    auto device = RenderDevice::Create(RenderBackend::Null, 720, 1280, "null");
    auto renderer = Renderer::Install(world, *device);
    Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
    RectTransform* box = UiBuilder::CreateRect("Box", canvas->transform());
    box->anchorMin = box->anchorMax = {0, 0};
    box->SetAnchoredPosition({10, 20});
    box->anchorMin = box->anchorMax = {1, 1};  // moved to the top-right by the next pass
    world.StepFrames(3);
    EXPECT_EQ(renderer->framesRendered(), 3);
    EXPECT_EQ(renderer->lastDrawCount(), 0);
    EXPECT_EQ(box->transform().position(), Vec3(730, 1300, 0));
    EXPECT_EQ(Renderer::CurrentDevice(), device.get());
}

// In a window of another shape the world is drawn into the canvas's letterboxed rect, like the
// UI: a sprite bigger than the view stops at the bars, and the bars stay black.
TEST_F(RendererTest, TheWorldIsLetterboxedWithTheCanvas) {
    renderer.reset();
    device = RenderDevice::Create(RenderBackend::Offscreen, 1280, 720, "wide");
    ASSERT_NE(device, nullptr);
    renderer = Renderer::Install(*world, *device);
    WritePicture("tiles/red.png", Solid(100, 100, kRed));
    auto* big = world->CreateGameObject("Big")->AddComponent<SpriteRenderer>();
    big->sprite = Sprites::Load("tiles/red.png");
    big->size = {100, 100};
    WritePicture("tiles/blue.png", Solid(100, 100, kBlue));
    auto* marker = world->CreateGameObject("Marker")->AddComponent<SpriteRenderer>();
    marker->sprite = Sprites::Load("tiles/blue.png");
    marker->sortingOrder = 1;
    marker->transform().SetPosition({2, 4, 0});

    engine::Image img = Render();
    // 720 high: 45 pixels a unit; the canvas is 405 wide, centred (from x 438 to 843)
    const Rect view = Camera::Viewport();
    EXPECT_NEAR(view.x, 438, 1);
    EXPECT_NEAR(view.w, 405, 1);
    EXPECT_TRUE(Near(img.At(10, 360), Rgba8{0, 0, 0, 255}));
    EXPECT_TRUE(Near(img.At(1270, 360), Rgba8{0, 0, 0, 255}));
    EXPECT_TRUE(Near(img.At(450, 360), kRed));
    EXPECT_TRUE(Near(img.At(830, 360), kRed));
    // world (2, 4) is 90 pixels right of and 180 above the view's centre
    const Vec2 at = camera->WorldToScreenPoint({2, 4, 0});
    EXPECT_NEAR(at.x, 640 + 90, 1);
    EXPECT_NEAR(at.y, 360 - 180, 1);
    EXPECT_TRUE(Near(img.At(730, 180), kBlue));
}
