#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

// A picture or part of one, by asset path. Sizes are in pixels; world size is pixels / ppu.
struct Sprite {
    std::string path;  // relative to the assets folder
    Rect rect;         // pixel rect inside the texture; whole texture when w or h is 0
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    // 9-slice borders in pixels: left, bottom, right, top.
    float borderL = 0, borderB = 0, borderR = 0, borderT = 0;
    int textureWidth = 0, textureHeight = 0;

    float width() const { return rect.w > 0 ? rect.w : static_cast<float>(textureWidth); }
    float height() const { return rect.h > 0 ? rect.h : static_cast<float>(textureHeight); }
    Vec2 worldSize() const { return {width() / pixelsPerUnit, height() / pixelsPerUnit}; }
    bool hasBorder() const { return borderL > 0 || borderB > 0 || borderR > 0 || borderT > 0; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

// Loads sprite descriptions by path, once each. Sizes come from the PNG header, so headless
// runs know them too.
class Sprites {
  public:
    static SpritePtr Load(const std::string& path, float pixelsPerUnit = 100);
    static SpritePtr WithBorder(const std::string& path, float l, float b, float r, float t);
    static void Clear();
    // Width and height of a PNG file, or (0, 0).
    static std::pair<int, int> PngSize(const std::string& fullPath);
};

}  // namespace engine
