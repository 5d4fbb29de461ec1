#pragma once

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace engine {

enum class RenderBackend { Window, Offscreen, Null };

// How textures are sampled when drawn larger or smaller than they are.
enum class TextureFiltering { Nearest, Linear, Best };

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// The window the game opens by default: phone-shaped, portrait, resizable.
inline constexpr PixelSize kDefaultWindowSize{540, 960};

// How a texture is placed: rotation in degrees (clockwise on screen, y down) about a pivot
// given in pixels from the destination's top-left corner; no pivot means its centre.
struct DrawOptions {
    float rotation = 0;
    std::optional<Vec2> pivot;
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();
};

// A line of text as the text cache knows it: font file, size in pixels, colour and an
// optional outline drawn around the glyphs.
struct TextStyle {
    std::string fontFile;
    int pixelSize = 32;
    Color color = Color::White();
    int outlineWidth = 0;
    Color outlineColor = Color::Black();
};

// Widths of the fixed edges of a 9-slice picture, in texture pixels.
struct NineSliceBorders {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const NineSliceBorders&) const = default;
};

}  // namespace engine
