#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One RGBA8 pixel, in memory order.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 FromColor(const Color& c);
};

// A plain RGBA8 picture (rows top to bottom, no padding): what files decode to and what the
// renderers read back.
class Image {
  public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    size_t Pitch() const { return static_cast<size_t>(width_) * 4; }

    // Out-of-range reads give a transparent pixel and writes are dropped, so probes stay safe.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 pixel);
    void Fill(Rgba8 pixel);

    uint8_t* Data() { return pixels_.data(); }
    const uint8_t* Data() const { return pixels_.data(); }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    bool operator==(const Image&) const = default;

  private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
