#include "engine/render/NineSlice.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct Span {
    float start;
    float size;
};

// Source borders of one axis, cut so that the two never overlap inside the texture.
std::array<float, 2> SourceBorders(float first, float second, float length) {
    first = std::clamp(first, 0.0f, length);
    second = std::clamp(second, 0.0f, length - first);
    return {first, second};
}

// The three spans of one axis in the destination, borders shrunk when they do not fit.
std::array<Span, 3> DestinationSpans(float start, float length, float first, float second) {
    const float borders = first + second;
    if (borders > length && borders > 0) {
        const float shrink = length / borders;
        first *= shrink;
        second *= shrink;
    }
    const float middle = std::max(length - first - second, 0.0f);
    return {Span{start, first}, Span{start + first, middle}, Span{start + first + middle, second}};
}

std::array<Span, 3> SourceSpans(float length, float first, float second) {
    return {Span{0, first}, Span{first, length - first - second}, Span{length - second, second}};
}

// A stretched piece filtered smoothly would blend in its neighbour's texels at a shared edge;
// sampling from half a texel inside that edge keeps each piece to its own pixels.
Span Inset(Span src, float texLength, float dstSize) {
    if (dstSize == src.size) return src;
    const float inset = std::min(0.5f, src.size * 0.25f);
    const bool before = src.start > 0;
    const bool after = src.start + src.size < texLength;
    return {src.start + (before ? inset : 0), src.size - (before ? inset : 0) - (after ? inset : 0)};
}

}  // namespace

std::vector<NineSlicePiece> NineSlice::Layout(PixelSize texture, const NineSliceBorders& borders,
                                              const Rect& dst, float borderScale) {
    const float texW = static_cast<float>(texture.width);
    const float texH = static_cast<float>(texture.height);
    const auto [left, right] = SourceBorders(borders.left, borders.right, texW);
    const auto [top, bottom] = SourceBorders(borders.top, borders.bottom, texH);
    const float scale = std::max(borderScale, 0.0f);

    const auto srcX = SourceSpans(texW, left, right);
    const auto srcY = SourceSpans(texH, top, bottom);
    const auto dstX = DestinationSpans(dst.x, dst.w, left * scale, right * scale);
    const auto dstY = DestinationSpans(dst.y, dst.h, top * scale, bottom * scale);

    std::vector<NineSlicePiece> pieces;
    pieces.reserve(9);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (srcX[col].size <= 0 || srcY[row].size <= 0 || dstX[col].size <= 0 || dstY[row].size <= 0)
                continue;
            const Span sx = Inset(srcX[col], texW, dstX[col].size);
            const Span sy = Inset(srcY[row], texH, dstY[row].size);
            pieces.push_back({Rect{sx.start, sy.start, sx.size, sy.size},
                              Rect{dstX[col].start, dstY[row].start, dstX[col].size, dstY[row].size}});
        }
    }
    return pieces;
}

}  // namespace engine
