/*
 * Stores pixels as tightly packed RGBA bytes and converts float colours to them, with bounds
 * checks on single-pixel access.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    // Clamping first keeps the rounded value within a byte: 0.5 gives 128, and 1.7 gives 255.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgba8 Rgba8::FromColor(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// Negative sizes become 0. Pitch() reads width_, so width_ must stay declared before pixels_.
Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(Pitch() * height_) {
    Fill(fill);
}

Rgba8 Image::At(int x, int y) const {
    if (!Inside(x, y)) return {};
    // Four bytes a pixel: in a picture 10 wide, (3, 2) starts at 2 * 40 + 12 = 92.
    const uint8_t* p = pixels_.data() + static_cast<size_t>(y) * Pitch() + static_cast<size_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 pixel) {
    if (!Inside(x, y)) return;
    uint8_t* p = pixels_.data() + static_cast<size_t>(y) * Pitch() + static_cast<size_t>(x) * 4;
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

void Image::Fill(Rgba8 pixel) {
    for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
        pixels_[i] = pixel.r;
        pixels_[i + 1] = pixel.g;
        pixels_[i + 2] = pixel.b;
        pixels_[i + 3] = pixel.a;
    }
}

}  // namespace engine
