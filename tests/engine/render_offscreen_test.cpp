/*
 * Draws through the offscreen backend and checks single pixels of the picture read back. The
 * fixture opens a frame on a fresh 200x160 device, so a test draws at once, calls ReadPixels and
 * samples points on both sides of an expected edge. Small two-colour textures make flips, turns
 * and stretching visible in those samples. The last tests leave the drawing aside and check
 * texture lifetimes, refused sizes and the null backend.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/ImageFile.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// A quarter of blue is about 64 of 255, so an untouched pixel can be told from black as well as
// from the drawn colours.
constexpr Color kBackground{0, 0, 0.25f, 1};

// Compares red, green and blue separately and ignores alpha. The tolerance absorbs rounding in
// blending and filtering.
bool Near(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

::testing::AssertionResult PixelNear(const Image& image, int x, int y, Rgba8 expected, int tolerance = 3) {
    // The result carries both colours in its message, so a failed EXPECT_TRUE shows what was read
    // and not just "false".
    const Rgba8 p = image.At(x, y);
    if (Near(p, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << "," << y << ") is " << int(p.r) << "," << int(p.g) << "," << int(p.b)
           << " not " << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
}

const Rgba8 kBg = Rgba8::FromColor(kBackground);
const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kBlue{0, 0, 255, 255};
const Rgba8 kWhite{255, 255, 255, 255};

// Left half red, right half blue.
Image HalfAndHalf(int w, int h) {
    Image image(w, h, kRed);
    // Columns from w / 2 on turn blue: with a width of 8, columns 0 to 3 stay red and 4 to 7 are
    // blue.
    for (int y = 0; y < h; ++y) {
        for (int x = w / 2; x < w; ++x)
            image.Set(x, y, kBlue);
    }
    return image;
}

// Red frame of the given border around a blue middle.
Image Framed(int size, int border) {
    Image image(size, size, kRed);
    // With size 12 and border 4 the blue covers pixels 4 to 7 both ways, leaving 4 red pixels on
    // every side.
    for (int y = border; y < size - border; ++y) {
        for (int x = border; x < size - border; ++x)
            image.Set(x, y, kBlue);
    }
    return image;
}

// Each test gets its own device, with a frame already begun, and may release that device early.
class OffscreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        device = RenderDevice::Create(RenderBackend::Offscreen, 200, 160, "test",
                                      [this](const std::string& line) { log.push_back(line); });
        // A fatal failure here keeps the test body from running, so the bodies use device without
        // checking it.
        ASSERT_TRUE(device);
        device->BeginFrame(kBackground);
    }

    std::unique_ptr<RenderDevice> device;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(OffscreenTest, ClearsToTheColourAtItsSize) {
    EXPECT_EQ(device->Kind(), RenderBackend::Offscreen);
    EXPECT_EQ(device->OutputSize(), (PixelSize{200, 160}));
    const Image frame = device->ReadPixels();
    ASSERT_EQ(frame.Width(), 200);
    ASSERT_EQ(frame.Height(), 160);
    EXPECT_TRUE(PixelNear(frame, 0, 0, kBg));
    EXPECT_TRUE(PixelNear(frame, 199, 159, kBg));
}

TEST_F(OffscreenTest, FilledAndOutlinedRectsLandWhereAskedAndBlend) {
    // Covers x 10 to 39 and y 20 to 59, which is why x 9 and y 60 are expected to show the
    // background.
    device->FillRect({10, 20, 30, 40}, Color{1, 0, 0, 1});
    // Half-transparent white over the red's right part.
    device->FillRect({30, 20, 30, 40}, Color{1, 1, 1, 0.5f});
    device->DrawRect({100, 100, 20, 10}, Color{0, 1, 0, 1});
    const Image frame = device->ReadPixels();

    EXPECT_TRUE(PixelNear(frame, 15, 30, kRed));
    EXPECT_TRUE(PixelNear(frame, 9, 30, kBg));
    EXPECT_TRUE(PixelNear(frame, 15, 60, kBg));
    EXPECT_TRUE(PixelNear(frame, 35, 30, {255, 128, 128, 255}, 4));  // white half over red
    // Half of 255 gives 128 in each channel, and the background adds half of its 64 to blue: 128 +
    // 32 = 160.
    EXPECT_TRUE(PixelNear(frame, 50, 30, {128, 128, 160, 255}, 4));  // white half over the background
    EXPECT_TRUE(PixelNear(frame, 100, 105, {0, 255, 0, 255}));       // outline edge
    EXPECT_TRUE(PixelNear(frame, 110, 105, kBg));                    // outline inside stays empty
}

TEST_F(OffscreenTest, TextureDrawsStretchedTintedAndFlipped) {
    auto texture = device->CreateTexture(HalfAndHalf(8, 8));
    ASSERT_TRUE(texture);
    device->DrawTexture(*texture, {0, 0, 80, 40});
    DrawOptions flipped;
    flipped.flipX = true;
    device->DrawTexture(*texture, {100, 0, 80, 40}, flipped);
    DrawOptions tinted;
    // A white tint with alpha 0.5 keeps the texture's colours and only fades them.
    tinted.tint = Color{1, 1, 1, 0.5f};
    device->DrawTexture(*texture, {0, 100, 80, 40}, tinted);
    // Only the texture's right (blue) half, through a source rectangle.
    device->DrawTexture(*texture, {4, 0, 4, 8}, {100, 100, 40, 40});
    const Image frame = device->ReadPixels();

    EXPECT_TRUE(PixelNear(frame, 10, 20, kRed));
    EXPECT_TRUE(PixelNear(frame, 70, 20, kBlue));
    EXPECT_TRUE(PixelNear(frame, 110, 20, kBlue));
    EXPECT_TRUE(PixelNear(frame, 170, 20, kRed));
    EXPECT_TRUE(PixelNear(frame, 10, 120, {128, 0, 32, 255}, 4));  // red at half alpha over the background
    // Samples 2 pixels from either side edge: red here would mean that texels left of the source
    // rectangle had leaked in.
    EXPECT_TRUE(PixelNear(frame, 102, 120, kBlue));
    EXPECT_TRUE(PixelNear(frame, 138, 120, kBlue));
}

TEST_F(OffscreenTest, ColourTintMultipliesTheTexture) {
    auto texture = device->CreateTexture(Image(4, 4, kWhite));
    ASSERT_TRUE(texture);
    DrawOptions options;
    options.tint = Color{1, 1, 0, 1};
    device->DrawTexture(*texture, {20, 20, 20, 20}, options);
    EXPECT_TRUE(PixelNear(device->ReadPixels(), 30, 30, {255, 255, 0, 255}));
}

TEST_F(OffscreenTest, RotationTurnsAboutThePivot) {
    auto bar = device->CreateTexture(Image(4, 4, kWhite));
    ASSERT_TRUE(bar);
    // A 60x10 bar centred on (100, 80), turned a quarter: it stands upright.
    DrawOptions upright;
    // Angles are in degrees, and without a pivot the turn is about the centre of the destination.
    // The bar then covers x 95 to 105 and y 50 to 110, so x 75 and 125, which it covered when
    // lying flat, must be background.
    upright.rotation = 90;
    device->DrawTexture(*bar, {70, 75, 60, 10}, upright);
    // The same bar turned about its left end: it hangs down from (20, 20).
    DrawOptions hanging;
    hanging.rotation = 90;
    // The pivot is measured from the destination's top left corner: (20, 15) + (0, 5) = (20, 20).
    // The clockwise turn takes the bar down to y 80.
    hanging.pivot = Vec2{0, 5};
    device->DrawTexture(*bar, {20, 15, 60, 10}, hanging);
    const Image frame = device->ReadPixels();

    EXPECT_TRUE(PixelNear(frame, 100, 60, kWhite, 8));
    EXPECT_TRUE(PixelNear(frame, 100, 100, kWhite, 8));
    EXPECT_TRUE(PixelNear(frame, 75, 80, kBg, 8));
    EXPECT_TRUE(PixelNear(frame, 125, 80, kBg, 8));
    EXPECT_TRUE(PixelNear(frame, 20, 60, kWhite, 8));
    EXPECT_TRUE(PixelNear(frame, 60, 20, kBg, 8));
}

TEST_F(OffscreenTest, SourceRectsBetweenTexelsTurnTintAndFlipLikeWholeOnes) {
    auto texture = device->CreateTexture(HalfAndHalf(8, 8));
    ASSERT_TRUE(texture);
    DrawOptions turned;
    turned.rotation = 90;  // clockwise: the red left half ends on top
    device->DrawTexture(*texture, {0, 0, 8, 8}, {10, 10, 60, 60}, turned);
    // Insetting by half a texel on each side keeps 3.5 texels of either colour, so red and blue
    // still meet in the middle of the destination and the same samples fit both draws.
    device->DrawTexture(*texture, {0.5f, 0.5f, 7, 7}, {100, 10, 60, 60}, turned);
    DrawOptions flippedTinted;
    flippedTinted.flipX = true;
    flippedTinted.tint = Color{1, 1, 1, 0.5f};
    device->DrawTexture(*texture, {0.5f, 0.5f, 7, 7}, {10, 90, 60, 60}, flippedTinted);
    const Image frame = device->ReadPixels();

    // Both squares are 60 wide, so x + 30 is their centre line. They span y 10 to 70 with the
    // colour change at 40, and the samples at 20 and 60 lie well away from it.
    for (int x : {10, 100}) {
        EXPECT_TRUE(PixelNear(frame, x + 30, 20, kRed, 8)) << x;
        EXPECT_TRUE(PixelNear(frame, x + 30, 60, kBlue, 8)) << x;
    }
    EXPECT_TRUE(PixelNear(frame, 20, 120, {0, 0, 128 + 32, 255}, 8));  // blue now on the left, half alpha
    EXPECT_TRUE(PixelNear(frame, 60, 120, {128, 0, 32, 255}, 8));
    // The picture starts at x 10, so a flip that mirrored it about its left edge would show up
    // here.
    EXPECT_TRUE(PixelNear(frame, 5, 120, kBg));
}

TEST_F(OffscreenTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    auto framed = device->CreateTexture(Framed(12, 4));
    ASSERT_TRUE(framed);
    // Spans x 20 to 119 and y 20 to 79, so the sample at (118, 78) lies in the bottom right corner
    // piece.
    device->DrawNineSlice(*framed, {4, 4, 4, 4}, {20, 20, 100, 60});
    // Doubled borders: 8 output pixels of frame.
    device->DrawNineSlice(*framed, {4, 4, 4, 4}, {130, 20, 60, 60}, Color::White(), 2.0f);
    const Image frame = device->ReadPixels();

    EXPECT_TRUE(PixelNear(frame, 21, 21, kRed));   // corner
    EXPECT_TRUE(PixelNear(frame, 70, 22, kRed));   // top edge, stretched
    EXPECT_TRUE(PixelNear(frame, 22, 50, kRed));   // left edge
    EXPECT_TRUE(PixelNear(frame, 118, 78, kRed));  // far corner
    EXPECT_TRUE(PixelNear(frame, 25, 25, kBlue));  // the border is 4 pixels wide
    EXPECT_TRUE(PixelNear(frame, 70, 50, kBlue));  // middle
    EXPECT_TRUE(PixelNear(frame, 19, 50, kBg));
    // The doubled border covers x 130 to 137. At scale 1 it would end at 133, and this pixel would
    // be blue.
    EXPECT_TRUE(PixelNear(frame, 136, 50, kRed));  // 6 pixels in: still frame at scale 2
    EXPECT_TRUE(PixelNear(frame, 140, 50, kBlue));
}

TEST_F(OffscreenTest, ClipLimitsDrawingUntilCleared) {
    // The clip lets through x and y from 50 to 69; 49 and 70 are the first pixels outside it.
    device->SetClip({50, 50, 20, 20});
    device->FillRect({0, 0, 200, 160}, Color{1, 0, 0, 1});
    device->ClearClip();
    device->FillRect({0, 0, 10, 10}, Color{0, 0, 1, 1});
    const Image frame = device->ReadPixels();
    EXPECT_TRUE(PixelNear(frame, 60, 60, kRed));
    EXPECT_TRUE(PixelNear(frame, 49, 60, kBg));
    EXPECT_TRUE(PixelNear(frame, 70, 60, kBg));
    EXPECT_TRUE(PixelNear(frame, 5, 5, kBlue));

    // An empty clip shows nothing at all, and the next frame starts unclipped.
    device->SetClip({10, 10, 0, 0});
    device->FillRect({0, 0, 200, 160}, Color{0, 1, 0, 1});
    // The first clip never reached this pixel, so it still has the background colour. An empty
    // clip taken for "no clip" would have made it green.
    EXPECT_TRUE(PixelNear(device->ReadPixels(), 100, 100, kBg));
    device->BeginFrame(kBackground);
    device->FillRect({0, 0, 200, 160}, Color{0, 1, 0, 1});
    EXPECT_TRUE(PixelNear(device->ReadPixels(), 100, 100, {0, 255, 0, 255}));
}

TEST_F(OffscreenTest, UpdatedTextureShowsTheNewPixels) {
    auto texture = device->CreateTexture(Image(4, 4, kRed));
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->Update(Image(4, 4, kBlue)));
    // An image of another size is refused, and the blue pixels of the update before it stay in
    // place.
    EXPECT_FALSE(texture->Update(Image(5, 4, kWhite)));
    device->DrawTexture(*texture, {0, 0, 20, 20});
    EXPECT_TRUE(PixelNear(device->ReadPixels(), 10, 10, kBlue));
}

TEST_F(OffscreenTest, TexturesOfAnotherDeviceAreNotDrawn) {
    auto other = RenderDevice::Create(RenderBackend::Offscreen, 10, 10, "other");
    ASSERT_TRUE(other);
    auto foreign = other->CreateTexture(Image(2, 2, kRed));
    auto nullDevice = RenderDevice::Create(RenderBackend::Null, 10, 10, "null");
    auto sizeOnly = nullDevice->CreateTexture(Image(2, 2, kRed));
    // Neither texture belongs to this device's renderer. Both draws must be skipped without a
    // crash and leave the background as it was.
    device->DrawTexture(*foreign, {0, 0, 50, 50});
    device->DrawTexture(*sizeOnly, {0, 0, 50, 50});
    EXPECT_TRUE(PixelNear(device->ReadPixels(), 25, 25, kBg));
}

TEST_F(OffscreenTest, TexturesMayOutliveTheirDevice) {
    auto texture = device->CreateTexture(Image(4, 4, kRed));
    ASSERT_TRUE(texture);
    // The device goes first here, so the texture has to notice that its renderer is gone: Update
    // then reports false.
    device.reset();
    EXPECT_FALSE(texture->Update(Image(4, 4, kBlue)));
    texture.reset();  // must not free into the dead renderer (the sanitizer build checks)
}

TEST(RenderDeviceCreate, OffscreenOfNoSizeIsRefusedAndLogged) {
    // Declared before the device because the callback holds a reference to it and must not outlive
    // it.
    std::vector<std::string> lines;
    auto device = RenderDevice::Create(RenderBackend::Offscreen, 0, 10, "t",
                                       [&](const std::string& l) { lines.push_back(l); });
    EXPECT_EQ(device, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match at the start only, so this asks whether the line begins with
    // the prefix.
    EXPECT_EQ(lines[0].rfind(RenderDevice::kLogOffscreenFailed, 0), 0u);
}

TEST(RenderDeviceCreate, NullDeviceKeepsSizesOnly) {
    auto device = RenderDevice::Create(RenderBackend::Null, 540, 960, "t");
    ASSERT_TRUE(device);
    EXPECT_EQ(device->Kind(), RenderBackend::Null);
    EXPECT_EQ(device->OutputSize(), (PixelSize{540, 960}));
    auto texture = device->CreateTexture(Image(3, 7));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), (PixelSize{3, 7}));
    device->BeginFrame(Color::Black());
    device->DrawTexture(*texture, {0, 0, 10, 10});
    device->EndFrame();
    const Image pixels = device->ReadPixels();
    EXPECT_EQ(pixels.Width(), 540);
    // Neither the clear to black nor the draw leaves a trace: the image has the output's size, but
    // its pixels are default ones.
    EXPECT_EQ(pixels.At(5, 5), Rgba8{});
}
