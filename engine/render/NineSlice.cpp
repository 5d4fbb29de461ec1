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
            const Rect src{srcX[col].start, srcY[row].start, srcX[col].size, srcY[row].size};
            const Rect out{dstX[col].start, dstY[row].start, dstX[col].size, dstY[row].size};
            if (src.w <= 0 || src.h <= 0 || out.w <= 0 || out.h <= 0) continue;
            pieces.push_back({src, out});
        }
    }
    return pieces;
}

}  // namespace engine
