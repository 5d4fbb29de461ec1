#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/sdl/ImageFile.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Sprite.h"
#include "support/TestWorld.h"

// A world with the output at a known size, and an assets folder of its own: the fixture font
// and pictures drawn here, so the pixels a test expects are the ones it made.
class UiWorldTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Camera::SetOutputSize(540, 960);
        previousAssets = engine::Resources::AssetsDir();
        assets = dataDir + "/assets";
        namespace fs = std::filesystem;
        fs::create_directories(assets + "/fonts");
        fs::copy_file(std::string(ZORVIK_ASSETS_DIR) + "/fonts/comfortaa_regular.ttf",
                      assets + "/fonts/comfortaa_regular.ttf", fs::copy_options::overwrite_existing);
        engine::Resources::SetAssetsDir(assets);
        engine::Sprites::Clear();
    }
    void TearDown() override {
        WorldTest::TearDown();
        engine::Resources::SetAssetsDir(previousAssets);
        engine::Sprites::Clear();
    }
    // A picture under the test's assets folder.
    void WritePicture(const std::string& relative, const engine::Image& image) {
        std::filesystem::create_directories(std::filesystem::path(assets + "/" + relative).parent_path());
        ASSERT_TRUE(engine::ImageFile::SavePng(image, assets + "/" + relative));
    }
    static engine::Image Solid(int w, int h, engine::Rgba8 c) { return engine::Image(w, h, c); }
    // A square frame: a dark border `border` pixels wide around a light middle.
    static engine::Image Frame(int size, int border, engine::Rgba8 edge, engine::Rgba8 middle) {
        engine::Image img(size, size, middle);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (x < border || y < border || x >= size - border || y >= size - border) img.Set(x, y, edge);
        return img;
    }

    std::string assets;
    std::string previousAssets;
};
