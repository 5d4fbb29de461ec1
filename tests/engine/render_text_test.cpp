/*
 * Measures and renders lines of text, then looks for the glyphs in the pixels read back from an
 * offscreen device. A font is searched for at run time, and the tests built on the fixture are
 * skipped if none is found. The fallback tests name a font file that does not exist and so get by
 * without one, checking approximate sizes instead. The closing scene combines rectangles,
 * textures, a nine-slice and text, and sends the frame through a PNG file and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/FontCache.h"
#include "engine/render/sdl/ImageFile.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The game's bundled font if there is one, else the system's DejaVu Sans.
std::string FindFont() {
    namespace fs = std::filesystem;
    // With an error code a missing directory yields an empty loop instead of an exception, and the
    // search goes on to the system font.
    std::error_code ec;
    const fs::path bundled = fs::path(ZORVIK_ASSETS_DIR) / "fonts";
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(bundled, ec)) {
        if (entry.path().extension() == ".ttf") found.push_back(entry.path().string());
    }
    // Directory order is unspecified; sorting makes repeated runs pick the same font when there
    // are several.
    std::sort(found.begin(), found.end());
    if (!found.empty()) return found.front();
    const std::string system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // An empty string stands for "no font" and makes SetUp skip the test.
    return fs::exists(system) ? system : std::string();
}

TextStyle Style(const std::string& font, int size, Color color = Color::White()) {
    TextStyle style;
    style.fontFile = font;
    style.pixelSize = size;
    style.color = color;
    return style;
}

// The limits start inside out, so the first pixel found sets all four. With count 0 they mean
// nothing, which is why callers assert on count before they read an edge.
struct InkBox {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
};

// Where the picture differs from the background.
InkBox FindInk(const Image& image, Rgba8 background, int x0, int y0, int x1, int y1) {
    // x1 and y1 are exclusive, while the maxX and maxY returned are the last pixels that hold ink.
    InkBox box;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba8 p = image.At(x, y);
            // The three channel differences are added up: 7 in each makes 21 and still passes as
            // background, 8 in each makes 24 and counts as ink. Faint antialiased edges are left
            // out this way.
            if (std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) <
                24)
                continue;
            ++box.count;
            box.minX = std::min(box.minX, x);
            box.minY = std::min(box.minY, y);
            box.maxX = std::max(box.maxX, x);
            box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = FindFont();
        // GTEST_SKIP returns from SetUp and the test body is not run, so nobody touches the device
        // that was never created.
        if (font.empty()) GTEST_SKIP() << "no font on this machine";
        device = RenderDevice::Create(RenderBackend::Offscreen, 320, 240, "text",
                                      [this](const std::string& l) { log.push_back(l); });
        ASSERT_TRUE(device);
    }

    std::string font;
    std::unique_ptr<RenderDevice> device;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(TextTest, ALineRendersInsideItsMeasuredBox) {
    const TextStyle style = Style(font, 32, Color{1, 1, 0, 1});
    const PixelSize measured = device->MeasureText(style, "Zorvik 123");
    TextImage text = device->RenderText(style, "Zorvik 123");
    ASSERT_TRUE(text.texture);
    // Layout code can reserve space from MeasureText alone only if rendering yields exactly the
    // same size.
    EXPECT_EQ(text.size, measured);
    EXPECT_GT(measured.width, 100);
    EXPECT_GE(measured.height, 32);

    device->BeginFrame(Color::Black());
    const float x = 20, y = 50;
    // Drawn at its own size, so one texel falls on one output pixel and the ink can be compared
    // with the box directly.
    device->DrawTexture(*text.texture, {x, y, float(text.size.width), float(text.size.height)});
    const Image frame = device->ReadPixels();

    const InkBox ink = FindInk(frame, {0, 0, 0, 255}, 0, 0, frame.Width(), frame.Height());
    ASSERT_GT(ink.count, 200);
    EXPECT_GE(ink.minX, x);
    EXPECT_GE(ink.minY, y);
    EXPECT_LT(ink.maxX, x + text.size.width);
    EXPECT_LT(ink.maxY, y + text.size.height);
    // Glyphs span most of the box, and the ink is the text's colour.
    EXPECT_GT(ink.maxX - ink.minX, text.size.width * 3 / 4);
    // Antialiased edges blend towards black, so one pixel of nearly full yellow is enough; both
    // loops stop once it is found.
    bool yellow = false;
    for (int yy = ink.minY; yy <= ink.maxY && !yellow; ++yy) {
        for (int xx = ink.minX; xx <= ink.maxX && !yellow; ++xx) {
            const Rgba8 p = frame.At(xx, yy);
            yellow = p.r > 240 && p.g > 240 && p.b < 16;
        }
    }
    EXPECT_TRUE(yellow);
}

TEST_F(TextTest, OutlineGrowsTheBoxAndDrawsItsColourAroundTheGlyphs) {
    TextStyle plain = Style(font, 28);
    TextStyle outlined = plain;
    outlined.outlineWidth = 3;
    outlined.outlineColor = Color{1, 0, 0, 1};
    const TextImage a = device->RenderText(plain, "Hi");
    const TextImage b = device->RenderText(outlined, "Hi");
    ASSERT_TRUE(a.texture && b.texture);
    EXPECT_EQ(b.size.width, device->MeasureText(outlined, "Hi").width);
    // Only a lower bound: the 3-pixel outline has to widen the box by at least 4 in total, however
    // its two sides are shared out.
    EXPECT_GE(b.size.width, a.size.width + 4);
    EXPECT_GE(b.size.height, a.size.height + 4);

    device->BeginFrame(Color::Black());
    device->DrawTexture(*b.texture, {10, 10, float(b.size.width), float(b.size.height)});
    const Image frame = device->ReadPixels();
    int red = 0, white = 0;
    for (int y = 10; y < 10 + b.size.height; ++y) {
        for (int x = 10; x < 10 + b.size.width; ++x) {
            const Rgba8 p = frame.At(x, y);
            // The two counts cannot mix: a glyph's white has high green and fails the red test,
            // while the outline's red fails the white one.
            if (p.r > 200 && p.g < 40) ++red;
            if (p.r > 230 && p.g > 230 && p.b > 230) ++white;
        }
    }
    EXPECT_GT(red, 30);
    EXPECT_GT(white, 30);
}

TEST_F(TextTest, EmptyLineHasHeightButNoTexture) {
    const TextImage text = device->RenderText(Style(font, 24), "");
    // There is nothing to draw, so callers must check the texture before using it. The height
    // remains, so an empty line still takes up its row.
    EXPECT_EQ(text.texture, nullptr);
    EXPECT_EQ(text.size.width, 0);
    EXPECT_GE(text.size.height, 24);
}

TEST_F(TextTest, UnicodeTextMeasuresWiderThanItsPrefix) {
    const TextStyle style = Style(font, 24);
    EXPECT_GT(device->MeasureText(style, "Gewinn: 5 Münzen").width,
              device->MeasureText(style, "Gewinn: 5").width);
}

TEST_F(TextTest, NullDeviceMeasuresWithTheSameFont) {
    auto null = RenderDevice::Create(RenderBackend::Null, 100, 100, "null");
    const TextStyle style = Style(font, 30);
    // Sizes worked out without a drawing backend must agree with those on screen, or layouts
    // tested on the null device would not hold.
    EXPECT_EQ(null->MeasureText(style, "Level 12"), device->MeasureText(style, "Level 12"));
    const TextImage text = null->RenderText(style, "Level 12");
    ASSERT_TRUE(text.texture);
    EXPECT_EQ(text.texture->Size(), text.size);
}

TEST(RenderTextFallback, MissingFontIsApproximatedAndReportedOnce) {
    std::vector<std::string> lines;
    auto device = RenderDevice::Create(RenderBackend::Null, 100, 100, "null",
                                       [&](const std::string& l) { lines.push_back(l); });
    const TextStyle style = Style("/nonexistent/font.ttf", 20);
    // The approximation takes half the pixel size per character and 1.2 times the pixel size as
    // height: 4 * 10 = 40 and 20 * 1.2 = 24.
    EXPECT_EQ(device->MeasureText(style, "abcd"), (PixelSize{40, 24}));
    EXPECT_EQ(device->MeasureText(style, "ab"), (PixelSize{20, 24}));
    EXPECT_EQ(device->RenderText(style, "ab").size, (PixelSize{20, 24}));
    // Multi-byte characters count once.
    EXPECT_EQ(device->MeasureText(style, "\xC3\xBC\xC3\xBC").width, 20);
    // Four calls have needed the missing font by now, yet only the first may log.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(FontCache::kLogFontFailed, 0), 0u) << lines[0];
}

TEST(RenderTextFallback, DrawingBackendsApproximateAMissingFontToo) {
    auto device = RenderDevice::Create(RenderBackend::Offscreen, 50, 50, "t");
    ASSERT_TRUE(device);
    const TextImage text = device->RenderText(Style("/nonexistent/font.ttf", 10), "abc");
    // Unlike the null device with a real font, this gives a size but no texture: 3 * 5 = 15 wide
    // and 12 high.
    EXPECT_EQ(text.texture, nullptr);
    EXPECT_EQ(text.size, (PixelSize{15, 12}));
}

// One frame with every kind of drawing, read back, checked and kept as a PNG.
TEST_F(TextTest, OffscreenSceneIsDrawnReadBackAndWrittenAsPng) {
    // Built from whole bytes rather than fractions, so untouched pixels can be compared exactly
    // further down.
    const Rgba8 bg{16, 16, 48, 255};
    device->BeginFrame(Color::FromRGBA8(bg.r, bg.g, bg.b));
    device->FillRect({10, 10, 60, 40}, Color{1, 0, 0, 1});
    device->FillRect({80, 10, 60, 40}, Color{0, 1, 0, 1});

    auto white = device->CreateTexture(Image(8, 8, {255, 255, 255, 255}));
    DrawOptions tintedTurned;
    tintedTurned.tint = Color{0, 0.5f, 1, 1};
    // The square's centre is (190, 30), and its corners now point along the axes, about 28 pixels
    // out. The pixel (171, 11) is 19 + 19 = 38 away counted along both axes, beyond the turned
    // edge, and stays background.
    tintedTurned.rotation = 45;
    device->DrawTexture(*white, {170, 10, 40, 40}, tintedTurned);

    Image framed(12, 12, {255, 200, 0, 255});
    for (int y = 3; y < 9; ++y) {
        for (int x = 3; x < 9; ++x)
            framed.Set(x, y, {40, 40, 40, 255});
    }
    auto panel = device->CreateTexture(framed);
    // The panel ends at x 209 and y 119, so the sample at x 208 falls in the 3-pixel right border.
    device->DrawNineSlice(*panel, {3, 3, 3, 3}, {10, 70, 200, 50});

    TextImage text = device->RenderText(Style(font, 26), "Level 1");
    ASSERT_TRUE(text.texture);
    const Rect textBox{20, 140, float(text.size.width), float(text.size.height)};
    device->DrawTexture(*text.texture, textBox);
    // Read while the frame is still open, before EndFrame finishes it.
    const Image frame = device->ReadPixels();
    device->EndFrame();

    EXPECT_EQ(frame.At(40, 30), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(110, 30), (Rgba8{0, 255, 0, 255}));
    const Rgba8 turned = frame.At(190, 30);
    // Half of 255 lies between 127 and 128, so green gets a tolerance while full blue is compared
    // exactly.
    EXPECT_NEAR(turned.g, 128, 3);
    EXPECT_EQ(turned.b, 255);
    EXPECT_EQ(frame.At(171, 11), bg);  // a corner the 45-degree turn left empty
    EXPECT_EQ(frame.At(11, 71), (Rgba8{255, 200, 0, 255}));
    EXPECT_EQ(frame.At(110, 95), (Rgba8{40, 40, 40, 255}));
    EXPECT_EQ(frame.At(208, 95), (Rgba8{255, 200, 0, 255}));
    // The search starts at y 130, below the panel, so only the text can count as ink.
    const InkBox ink = FindInk(frame, bg, 0, 130, frame.Width(), frame.Height());
    ASSERT_GT(ink.count, 100);
    EXPECT_GE(ink.minX, textBox.x);
    EXPECT_LT(ink.maxX, textBox.x + textBox.w);
    EXPECT_GE(ink.minY, textBox.y);
    EXPECT_LT(ink.maxY, textBox.y + textBox.h);

    TempDir dir;
    const std::string path = dir.File("scene.png");
    std::string error;
    ASSERT_TRUE(ImageFile::SavePng(frame, path, &error)) << error;
    // PNG is lossless, so the loaded image has to equal the frame pixel for pixel. A failed load
    // becomes an empty image and fails the comparison instead of dereferencing an empty optional.
    EXPECT_EQ(ImageFile::Load(path).value_or(Image()), frame);
    // The variable names a directory that must already exist, since copy_file does not create it
    // and throws on failure. Overwriting lets a second run replace the earlier picture.
    if (const char* keep = std::getenv("ZORVIK_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(path, std::filesystem::path(keep) / "offscreen_scene.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Real fonts and valid sizes were used throughout, so any logged line points to a problem in
    // the steps above.
    EXPECT_TRUE(log.empty());
}
