#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

// One drawn piece of a laid-out text: a stretch of one run, or an inline sprite. x and y are
// the piece's top-left corner from the block's top-left corner, y down, in canvas units.
struct TextPiece {
    int run = 0;
    std::string text;
    int sprite = -1;
    float x = 0, y = 0, w = 0, h = 0;
};

struct TextBlock {
    std::vector<TextPiece> pieces;
    float width = 0;   // widest line
    float height = 0;  // all lines
    int lines = 0;
};

// Lays runs out in lines: words wrap at the width, lines align left, centre or right, and
// pieces of different sizes share a baseline.
class TextLayout {
  public:
    // Size of a stretch of text in a run's style, in canvas units.
    using Measure = std::function<Vec2(const RichTextRun& style, std::string_view text)>;
    enum class HAlign { Left, Center, Right };
    struct Options {
        float maxWidth = 0;  // 0 or less: no limit
        bool wrap = true;
        HAlign align = HAlign::Left;
        float lineSpacing = 0;  // extra units between lines
    };

    static TextBlock Build(const std::vector<RichTextRun>& runs, const Measure& measure,
                           const Options& options);
};

}  // namespace engine::ui
