/*
 * Checks the in-memory image and its way to and from files: pixel access, colour conversion, PNG
 * saving and loading, JPEG loading and the refusal of bad input. Most tests build an image, save
 * it to a temporary folder and compare what is loaded back. File functions give their reason in an
 * error string, whereas the device in the last test reports through a log callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/sdl/ImageFile.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Red follows x, green follows y and alpha falls with x, so swapped axes or lost alpha would show
// in a comparison. Values wrap past 255 once an image is wider than 13 or taller than 9.
Image Pattern(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.Set(x, y,
                      {static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 30), 77,
                       static_cast<uint8_t>(255 - x)});
        }
    }
    return image;
}

}  // namespace

TEST(RenderImage, PixelAccessOutsideTheImageIsHarmless) {
    Image image(3, 2, {1, 2, 3, 4});
    EXPECT_EQ(image.At(2, 1), (Rgba8{1, 2, 3, 4}));
    // With a width of 3 the last column is 2, so x = 3 is the first one outside. Reads out there
    // give a default pixel.
    EXPECT_EQ(image.At(3, 0), Rgba8{});
    EXPECT_EQ(image.At(-1, 0), Rgba8{});
    image.Set(5, 5, {9, 9, 9, 9});
    image.Set(-1, 0, {9, 9, 9, 9});
    // Still 24 bytes: the writes outside did not grow the buffer.
    EXPECT_EQ(image.Pixels().size(), 3u * 2u * 4u);
    EXPECT_TRUE(Image(0, 5).Empty());
    EXPECT_TRUE(Image(-3, 5).Empty());
}

TEST(RenderImage, ColourToBytesRoundsAndClamps) {
    // 0.5 times 255 is 127.5, which rounds up to 128. Below, 2 and -1 clamp to 255 and 0, and 0.2
    // gives exactly 51.
    EXPECT_EQ(Rgba8::FromColor({1, 0, 0.5f, 1}), (Rgba8{255, 0, 128, 255}));
    EXPECT_EQ(Rgba8::FromColor({2, -1, 0.2f, 0}), (Rgba8{255, 0, 51, 0}));
}

TEST(RenderImage, PngRoundTripKeepsEveryPixelAndLeavesNoTemporaryFile) {
    TempDir dir;
    const Image image = Pattern(7, 5);
    const std::string path = dir.File("pattern.png");
    std::string error;
    ASSERT_TRUE(ImageFile::SavePng(image, path, &error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    const std::optional<Image> loaded = ImageFile::Load(path, &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(*loaded, image);
}

TEST(RenderImage, JpegLoadsAsRgba) {
    std::string error;
    const std::optional<Image> image =
        ImageFile::Load(ZORVIK_TEST_SOURCE_DIR "/engine/data/red_8x6.jpg", &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->Width(), 8);
    EXPECT_EQ(image->Height(), 6);
    // JPEG is lossy, so the colours are checked within bounds. It stores no alpha, so the loader
    // has to fill in 255.
    const Rgba8 p = image->At(4, 3);
    EXPECT_GT(p.r, 240);
    EXPECT_LT(p.g, 16);
    EXPECT_LT(p.b, 16);
    EXPECT_EQ(p.a, 255);
}

TEST(RenderImage, BadInputIsRefusedWithAReason) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(ImageFile::Load(dir.File("missing.png"), &error));
    EXPECT_FALSE(error.empty());

    // The first four bytes match the PNG signature and the rest do not, so looking only at the
    // start is not enough to refuse it.
    const std::vector<uint8_t> garbage{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5, 6, 7, 8, 9};
    error.clear();
    EXPECT_FALSE(ImageFile::Decode(garbage.data(), garbage.size(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ImageFile::Decode(nullptr, 0, &error));

    // Cleared so that the reason found below must come from this save and not from an earlier
    // refusal.
    error.clear();
    EXPECT_FALSE(ImageFile::SavePng(Pattern(2, 2), dir.File("no/such/folder/x.png"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ImageFile::SavePng(Image(), dir.File("empty.png"), &error));
    EXPECT_FALSE(std::filesystem::exists(dir.File("empty.png")));
}

TEST(RenderImage, SavingOverAnOldFileReplacesIt) {
    TempDir dir;
    const std::string path = dir.File("shot.png");
    ASSERT_TRUE(ImageFile::SavePng(Pattern(4, 4), path));
    // Smaller than the first image, so anything left of the old file would show in the size as
    // well as in the pixels.
    const Image second(3, 3, {10, 20, 30, 255});
    ASSERT_TRUE(ImageFile::SavePng(second, path));
    EXPECT_EQ(ImageFile::Load(path).value_or(Image()), second);
}

TEST(RenderImage, LoadTextureLogsAMissingFile) {
    // Declared before the device, whose callback refers to it, so it is destroyed after the
    // device.
    std::vector<std::string> lines;
    auto device = RenderDevice::Create(RenderBackend::Null, 10, 10, "t",
                                       [&](const std::string& l) { lines.push_back(l); });
    ASSERT_TRUE(device);
    EXPECT_EQ(device->LoadTexture("/nonexistent/zorvik.png"), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(lines[0].rfind(RenderDevice::kLogImageFailed, 0), 0u) << lines[0];

    auto texture = device->LoadTexture(ZORVIK_TEST_SOURCE_DIR "/engine/data/red_8x6.jpg");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Size(), (PixelSize{8, 6}));
}
