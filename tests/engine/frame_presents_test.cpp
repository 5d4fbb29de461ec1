/*
 * Checks when the renderer puts a new picture on the screen: once for a visible change, and not at
 * all while nothing changes. The fixture builds a small scene on an offscreen device. Presented()
 * steps frames and returns how many of them were presented, while Capture() and ReadPixels() show
 * what was drawn. A test first lets the opening picture go out, so that later counts belong to its
 * own change. The recorder test uses the null device and counts drawing commands instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/DrawRecorder.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Rgba8 kRed{220, 30, 30, 255};
constexpr Rgba8 kBackground{30, 30, 40, 255};

// Compares colour alone and ignores alpha; the tolerance applies to each channel separately.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// A small screen on the offscreen device: a sprite on the board, a panel with a label, a
// button and a box that tests move.
class FramePresentsTest : public UiWorldTest {
  protected:
    void SetUp() override {
        UiWorldTest::SetUp();
        device = RenderDevice::Create(RenderBackend::Offscreen, 540, 960, "test");
        // A failed ASSERT in SetUp leaves it at once and the test body is skipped, so the null
        // device is not dereferenced below.
        ASSERT_NE(device, nullptr);
        renderer = Renderer::Install(*world, *device);
        GameObject* cam = world->CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        // Half the visible height in world units: 960 pixels show 16 units, 60 pixels each. The
        // tile at (-2, 5) is therefore centred on 270 - 120 = 150 and 480 - 300 = 180.
        camera->orthographicSize = 8;
        camera->backgroundColor = Color::FromRGBA8(kBackground.r, kBackground.g, kBackground.b);
        WritePicture("tiles/red.png", Solid(100, 100, kRed));
        tile = world->CreateGameObject("Tile")->AddComponent<SpriteRenderer>();
        tile->sprite = Sprites::Load("tiles/red.png");
        tile->transform().SetPosition({-2, 5, 0});
        canvas = UiBuilder::CreateCanvas("Canvas");
        group = canvas->gameObject().AddComponent<CanvasGroup>();
        label = UiBuilder::CreateText("Label", canvas->transform(), "Level 1", 40);
        RectTransform::Of(label->gameObject())->Place({0.5f, 0.5f}, {300, 60}, {0, -300});
        button = UiBuilder::CreateButton("Play", canvas->transform(), nullptr, "Play", {240, 96});
        box = UiBuilder::CreateImage("Box", canvas->transform(), nullptr, Color::FromRGBA8(30, 200, 60),
                                     {80, 80});
        RectTransform::Of(box->gameObject())->Place({0.5f, 0.5f}, {80, 80}, {-200, 0});
        RectTransform* rowRect = UiBuilder::CreateRect("Row", canvas->transform(), {400, 60});
        rowRect->Place({0.5f, 0.5f}, {400, 60}, {0, 300});
        // The layout group places the two cells, so a change of its spacing moves them without
        // their own fields being written by the test.
        row = rowRect->gameObject().AddComponent<HorizontalLayoutGroup>();
        for (int i = 0; i < 2; ++i)
            UiBuilder::CreateImage("Cell", rowRect->transform(), nullptr, Color::FromRGBA8(220, 30, 30),
                                   {60, 60});
    }
    // The renderer was given references to the world and the device, so it goes first and the
    // device last.
    void TearDown() override {
        renderer.reset();
        UiWorldTest::TearDown();
        device.reset();
    }
    // Frames presented by the next n frames.
    int Presented(int n = 1) {
        // The renderer's counter keeps running, so the difference gives the frames of this call
        // alone.
        const int before = renderer->framesPresented();
        Frames(n);
        return renderer->framesPresented() - before;
    }
    // Takes one frame of its own, which is drawn even if nothing changed and also shows changes
    // still waiting. A Presented() after it therefore starts from a picture that is up to date.
    // The result is an empty image if nothing was captured.
    engine::Image Capture() {
        renderer->CaptureNextFrame();
        Frames(1);
        return renderer->lastCapture().value_or(engine::Image());
    }
    // The box's middle on the output.
    Vec2 BoxPixel() const {
        // Worked out from the current layout, so the box's old place has to be read before it is
        // moved.
        Rect r = CanvasScaler::CanvasRectToScreen(RectTransform::Of(box->gameObject())->CanvasRect());
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    std::unique_ptr<RenderDevice> device;
    std::shared_ptr<Renderer> renderer;
    // Plain pointers to components that the world creates; nothing here deletes them.
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    SpriteRenderer* tile = nullptr;
    CanvasGroup* group = nullptr;
    Text* label = nullptr;
    Button* button = nullptr;
    engine::ui::Image* box = nullptr;
    HorizontalLayoutGroup* row = nullptr;
};

}  // namespace

TEST_F(FramePresentsTest, AnUnchangedScreenIsPresentedOnceOnly) {
    EXPECT_EQ(Presented(), 1);
    EXPECT_EQ(Presented(30), 0);
    // 1 + 30 frames: resting saves the presenting, not the pass that looks for changes.
    EXPECT_EQ(renderer->framesRendered(), 31) << "the frame pass itself still runs every frame";
}

// Each change is shown by exactly one new frame, and the screen then rests again.
TEST_F(FramePresentsTest, EachVisibleChangeIsPresentedOnce) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up in one scene, so their order matters: the box has to be hidden before it
    // can be shown, and visible again for the image cases. Many of them write a plain field with
    // no call to the renderer, which has to notice the new value by itself.
    const std::vector<Case> cases = {
        {"text set", [&] { label->text = "Level 2"; }},
        {"text set through the setter", [&] { label->SetText("Level 3"); }},
        {"colour field", [&] { box->color = Color::FromRGBA8(200, 200, 30); }},
        {"sprite moved",
         [&] {
             tile->transform().SetPosition({-1, 5, 0});
         }},
        {"sprite tint", [&] { tile->color = Color(1, 1, 1, 0.5f); }},
        {"rect field",
         [&] {
             RectTransform::Of(box->gameObject())->sizeDelta = {120, 120};
         }},
        {"object hidden", [&] { box->gameObject().SetActive(false); }},
        {"object shown", [&] { box->gameObject().SetActive(true); }},
        {"group alpha", [&] { group->alpha = 0.5f; }},
        {"camera colour", [&] { camera->backgroundColor = Color::FromRGBA8(90, 10, 10); }},
        {"camera moved",
         [&] {
             camera->transform().SetPosition({0.5f, 0, -10});
         }},
        {"image sprite", [&] { box->sprite = Sprites::Load("tiles/red.png"); }},
        {"image fill",
         [&] {
             // Three fields change before the next frame, and together they still cost one
             // presented frame.
             box->type = engine::ui::Image::Type::Filled;
             box->fillMethod = engine::ui::Image::FillMethod::Horizontal;
             box->fillAmount = 0.5f;
         }},
        {"text size", [&] { label->fontSize = 56; }},
        {"layout spacing", [&] { row->spacing = 40; }},
    };
    EXPECT_EQ(Presented(), 1);
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Presented(), 1) << c.what;
        // Catches a change that is noticed again in later frames, for example because the
        // remembered value was not updated.
        EXPECT_EQ(Presented(5), 0) << c.what << ": nothing more after it";
    }
}

TEST_F(FramePresentsTest, ATweenPresentsEveryStepItMovesAndNothingAfter) {
    EXPECT_EQ(Presented(), 1);
    RectTransform* rt = RectTransform::Of(box->gameObject());
    Tweens::To([rt] { return rt->anchoredPosition(); }, [rt](Vec2 p) { rt->SetAnchoredPosition(p); },
               Vec2{200, 0}, 0.5f);
    // 0.5 s are 30 frames, and the box moves in each of them, the last one included.
    EXPECT_EQ(Presented(30), 30);
    EXPECT_EQ(Presented(10), 0);
}

TEST_F(FramePresentsTest, HoveringAButtonPresentsItsNewLook) {
    // Without a fade the colour jumps in a single frame; a fade would present a frame for each of
    // its steps and spoil the count of 1.
    button->colors.fadeDuration = 0;
    EXPECT_EQ(Presented(), 1);
    Rect r = CanvasScaler::CanvasRectToScreen(RectTransform::Of(button->gameObject())->CanvasRect());
    InputSimulator::PointerMove({r.x + r.w / 2, r.y + r.h / 2}, -1, false);
    EXPECT_EQ(Presented(), 1);
    EXPECT_EQ(Presented(5), 0);
    // The corner lies outside the button, which is in the middle of the screen.
    InputSimulator::PointerMove({5, 5}, -1, false);
    EXPECT_EQ(Presented(), 1) << "leaving it brings the normal look back";
    EXPECT_EQ(Presented(5), 0);
}

// What a resting frame leaves on the surface is the picture of the latest change, never an
// older one: a moved box is gone from where it was, a hidden one leaves the background.
TEST_F(FramePresentsTest, TheSurfaceAlwaysHoldsTheLatestPicture) {
    Frames(3);
    const Vec2 was = BoxPixel();
    RectTransform::Of(box->gameObject())->SetAnchoredPosition({0, 200});
    Frames(3);
    // Read straight from the surface, because Capture() would force a fresh drawing and hide an
    // outdated picture left there by a resting frame.
    engine::Image moved = device->ReadPixels();
    EXPECT_TRUE(Near(moved.At(static_cast<int>(was.x), static_cast<int>(was.y)), kBackground));
    const Vec2 now = BoxPixel();
    EXPECT_TRUE(Near(moved.At(static_cast<int>(now.x), static_cast<int>(now.y)), {30, 200, 60, 255}));
    box->gameObject().SetActive(false);
    Frames(3);
    EXPECT_TRUE(Near(device->ReadPixels().At(static_cast<int>(now.x), static_cast<int>(now.y)), kBackground));
}

TEST_F(FramePresentsTest, AKeptFrameAndALostWindowAreDrawnEvenWhenNothingChanged) {
    Frames(3);
    engine::Image shot = Capture();
    ASSERT_FALSE(shot.Empty());
    const Vec2 p = BoxPixel();
    EXPECT_TRUE(Near(shot.At(static_cast<int>(p.x), static_cast<int>(p.y)), {30, 200, 60, 255}));
    // The forced drawing of the capture must not set off another one.
    EXPECT_EQ(Presented(3), 0);
    // Nothing in the scene has changed, so the one frame that follows comes from this call alone.
    renderer->Invalidate();
    EXPECT_EQ(Presented(), 1);
    EXPECT_EQ(Presented(3), 0);
}

// A texture whose pixels were replaced in place (a video frame) is a change too.
TEST_F(FramePresentsTest, ATextureUpdatedInPlaceIsPresented) {
    auto texture = device->CreateTexture(engine::Image(8, 8, kRed));
    ASSERT_NE(texture, nullptr);
    auto* raw = UiBuilder::CreateRect("Video", canvas->transform())->gameObject().AddComponent<RawImage>();
    Texture* t = texture.get();
    // The image asks for its texture through a function. The pointer it returns stays the same
    // after the update below, so comparing pointers would miss the new pixels.
    raw->texture = [t] { return t; };
    EXPECT_EQ(Presented(), 1);
    EXPECT_EQ(Presented(3), 0);
    texture->Update(engine::Image(8, 8, {30, 60, 220, 255}));
    EXPECT_EQ(Presented(), 1);
}

// An opaque fill over the whole area hides everything drawn before it, so that is left out;
// anything less (see-through, smaller, under a narrower clip) hides nothing.
TEST(DrawRecorderTest, LeavesOutOnlyWhatAnOpaqueCoverHides) {
    // The null device is enough, since the commands are counted and no pixels are read.
    auto device = RenderDevice::Create(RenderBackend::Null, 100, 100, "null");
    auto texture = device->CreateTexture(engine::Image(4, 4, kRed));
    const Rect area{10, 10, 80, 80};
    // drawsLeft counts the texture, the small white box and the cover: 1 when the cover alone
    // remains, 3 when all are kept.
    struct Case {
        const char* what;
        Rect cover;
        Color color;
        std::optional<Rect> clip;
        size_t drawsLeft;
    };
    const Color opaque = Color::FromRGBA8(255, 236, 205);
    const std::vector<Case> cases = {
        {"opaque over the area", {10, 10, 80, 80}, opaque, std::nullopt, 1},
        {"opaque and larger", {0, 0, 100, 100}, opaque, std::nullopt, 1},
        {"opaque under a clip that holds the area", area, opaque, Rect{0, 0, 100, 100}, 1},
        {"see-through", area, Color(1, 1, 1, 0.5f), std::nullopt, 3},
        {"smaller than the area", {10, 10, 80, 40}, opaque, std::nullopt, 3},
        {"under a narrower clip", area, opaque, Rect{10, 10, 40, 80}, 3},
    };
    for (const Case& c : cases) {
        DrawRecorder recorder(*device);
        recorder.Start();
        recorder.BeginFrame(Color::Black());
        recorder.DrawTexture(*texture, {20, 20, 30, 30});
        recorder.FillRect({50, 50, 10, 10}, Color::White());
        // Set just before the cover, so the clip limits the cover and not the two draws ahead of
        // it.
        if (c.clip) recorder.SetClip(*c.clip);
        recorder.FillRect(c.cover, c.color);
        recorder.ClearClip();
        recorder.DropHiddenUnder(area);
        // Clip commands are kept even when draws are dropped: setting and clearing make 2, the
        // clearing alone makes 1.
        const size_t clips = c.clip ? 2 : 1;
        // One more command belongs to the start of the frame. A plain opaque cover leaves 1 + 1 +
        // 1 = 3, the one under a narrower clip keeps 1 + 2 + 3 = 6.
        EXPECT_EQ(recorder.CommandCount(), 1 + clips + c.drawsLeft) << c.what;
    }
}

TEST_F(FramePresentsTest, AnOpaqueCoverShowsTheSamePictureWithoutWhatItHides) {
    // This canvas lies above the fixture's own, so its stretched fill covers the tile and the
    // whole panel.
    Canvas* top = UiBuilder::CreateCanvas("Loader", 1000);
    engine::ui::Image* fill =
        UiBuilder::CreateImage("Fill", top->transform(), nullptr, Color::FromRGBA8(255, 236, 205));
    RectTransform::Of(fill->gameObject())->Stretch();
    engine::ui::Image* logo =
        UiBuilder::CreateImage("Logo", top->transform(), nullptr, Color::FromRGBA8(30, 60, 220));
    engine::Image covered = Capture();
    const Vec2 p = BoxPixel();
    // The box lies here on the lower canvas, but the pixel shows the cover.
    EXPECT_TRUE(Near(covered.At(static_cast<int>(p.x), static_cast<int>(p.y)), {255, 236, 205, 255}));
    const Rect l = CanvasScaler::CanvasRectToScreen(RectTransform::Of(logo->gameObject())->CanvasRect());
    // The logo is drawn after the fill, so it must survive when the draws before the cover are
    // dropped.
    EXPECT_TRUE(Near(covered.At(static_cast<int>(l.x + l.w / 2), static_cast<int>(l.y + l.h / 2)),
                     {30, 60, 220, 255}));
    // The screen beneath changing does not show, so nothing is drawn for it.
    box->color = Color::FromRGBA8(200, 30, 200);
    tile->transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Presented(), 0);
    // At half alpha the fill no longer hides anything. The changes made beneath it come up in the
    // same single frame.
    fill->color.a = 0.5f;
    EXPECT_EQ(Presented(), 1) << "once the cover fades, the screen beneath is drawn";
}

// The sprites stay in drawing order between frames; an order or depth changed later, or a
// sprite shown again, takes its new place at once.
TEST_F(FramePresentsTest, SpritesTakeTheirNewPlaceInTheOrderWhenItChanges) {
    WritePicture("tiles/blue.png", Solid(100, 100, {30, 60, 220, 255}));
    auto* blue = world->CreateGameObject("Blue")->AddComponent<SpriteRenderer>();
    blue->sprite = Sprites::Load("tiles/blue.png");
    blue->transform().SetPosition({-2, 5, 0});
    // Both at (150, 180) on the output; equal order and depth: the later one is on top.
    auto top = [&] { return Capture().At(150, 180); };
    EXPECT_TRUE(Near(top(), {30, 60, 220, 255}));
    // A higher order wins although the blue sprite was created later.
    tile->sortingOrder = 1;
    EXPECT_TRUE(Near(top(), kRed));
    // The orders are equal again, so depth decides: z = 1 is behind the tile and z = -1 in front
    // of it.
    blue->sortingOrder = 1;
    blue->transform().SetPosition({-2, 5, 1});  // farther
    EXPECT_TRUE(Near(top(), kRed));
    blue->transform().SetPosition({-2, 5, -1});  // nearer
    EXPECT_TRUE(Near(top(), {30, 60, 220, 255}));
    blue->gameObject().SetActive(false);
    EXPECT_TRUE(Near(top(), kRed));
    blue->gameObject().SetActive(true);
    EXPECT_TRUE(Near(top(), {30, 60, 220, 255}));
    // Switching off the component, not the object, must take the sprite out of the drawing too.
    blue->SetEnabled(false);
    EXPECT_TRUE(Near(top(), kRed));
}

// A change no watched field or engine mark can show (here a sprite's own rect edited in place)
// still reaches the screen: the whole frame is looked at again every so often.
TEST_F(FramePresentsTest, AChangeOutOfSightOfTheWatchStillShowsWithinTheRecheck) {
    // A copy, so that the edit below does not reach the sprite that Load() returned.
    auto sprite = std::make_shared<Sprite>(*Sprites::Load("tiles/red.png"));
    tile->sprite = sprite;
    // Lets the new sprite object be shown first; the count is not needed.
    Presented(3);
    // The renderer's component still points at the same sprite, so none of its own fields differ.
    // Just the rect inside the sprite is now half as wide.
    sprite->rect = {0, 0, 50, 100};
    // Within one recheck period the edit shows up once. The next period looks again, finds the
    // same picture and presents nothing.
    EXPECT_EQ(Presented(Renderer::kRecheckFrames), 1);
    EXPECT_EQ(Presented(Renderer::kRecheckFrames), 0);
}
