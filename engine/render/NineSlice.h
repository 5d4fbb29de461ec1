#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/RenderTypes.h"

namespace engine {

struct NineSlicePiece {
    Rect src;
    Rect dst;
    constexpr bool operator==(const NineSlicePiece&) const = default;
};

// Cuts a bordered picture into the pieces a 9-slice draw needs.
class NineSlice {
  public:
    // Borders beyond the texture are cut to it; when the destination is narrower (or lower)
    // than its two borders, both shrink in proportion so the corners still meet. Pieces of
    // no area are left out. Stretched pieces sample from half a texel inside the edges they
    // share with other pieces, so smooth filtering does not bleed across them.
    static std::vector<NineSlicePiece> Layout(PixelSize texture, const NineSliceBorders& borders,
                                              const Rect& dst, float borderScale = 1.0f);
};

}  // namespace engine
