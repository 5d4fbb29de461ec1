/*
 * Checks that the quality settings reach the code that acts on them: the sampling filter set on
 * the render device and the frame cap reported by the game host. The settings are static and
 * outlive a test, so the fixture resets them before the world is torn down. A helper judges
 * filtering from rendered pixels, which ties Nearest and Linear to a visible effect before the
 * levels are checked.
 */
#include <gtest/gtest.h>

#include "engine/core/QualitySettings.h"
#include "engine/host/GameHost.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "ui_test_support.h"

using namespace engine;

namespace {

class GraphicQualityTest : public UiWorldTest {
  protected:
    void TearDown() override {
        QualitySettings::Reset();
        UiWorldTest::TearDown();
    }
};

// A black and a white texel stretched over 200 pixels: nearest sampling keeps two flat halves,
// linear filtering blends a ramp between them.
int GreysAcross(RenderDevice& device, TextureFiltering filtering) {
    Image two(2, 1);
    two.Set(0, 0, {0, 0, 0, 255});
    two.Set(1, 0, {255, 255, 255, 255});
    auto texture = device.CreateTexture(two);
    device.SetTextureFiltering(filtering);
    device.BeginFrame(Color::Black());
    device.DrawTexture(*texture, {0, 0, 200, 10});
    Image pixels = device.ReadPixels();
    int greys = 0;
    for (int x = 0; x < 200; ++x) {
        const Rgba8 p = pixels.At(x, 5);
        // Nearest gives only 0 and 255, both outside this band. Linear ramps between the texel
        // centres, at about x = 50 and x = 150, and some 76 of those 100 columns fall inside, so
        // the test can ask for more than 50.
        if (p.r > 30 && p.r < 225) ++greys;
    }
    return greys;
}

TEST_F(GraphicQualityTest, TheQualityLevelChoosesHowTexturesAreSampled) {
    auto device = RenderDevice::Create(RenderBackend::Offscreen, 240, 40, "quality");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(GreysAcross(*device, TextureFiltering::Nearest), 0);
    EXPECT_GT(GreysAcross(*device, TextureFiltering::Linear), 50);

    struct Case {
        int level;
        TextureFiltering filtering;
    };
    const Case cases[] = {
        {0, TextureFiltering::Nearest}, {1, TextureFiltering::Linear}, {2, TextureFiltering::Best}};
    auto renderer = Renderer::Install(*world, *device);
    for (const Case& c : cases) {
        QualitySettings::SetQualityLevel(c.level);
        Frames(1);
        EXPECT_EQ(device->textureFiltering(), c.filtering) << "level " << c.level;
    }
    renderer.reset();
}

TEST_F(GraphicQualityTest, TheGamesFrameRateBecomesTheWindowLoopsCap) {
    GameHostOptions options;
    options.headless = true;
    options.targetFps = 60;
    GameHost host(*world, options);
    EXPECT_EQ(host.FrameCap(), 60) << "no target yet: the host's own aim";
    QualitySettings::SetTargetFrameRate(30);
    EXPECT_EQ(host.FrameCap(), 30);
    // A negative rate means no target, so the cap falls back to the 60 from the options.
    QualitySettings::SetTargetFrameRate(-1);
    EXPECT_EQ(host.FrameCap(), 60);
}

}  // namespace
