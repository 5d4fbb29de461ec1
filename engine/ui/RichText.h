#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

// A stretch of text in one style, an inline sprite, or a line break.
struct RichTextRun {
    std::string text;
    float size = 0;
    Color color;
    bool bold = false;
    int sprite = -1;  // index into the text's sprite table
    bool lineBreak = false;
};

// The small markup the game's texts use: <size=N> (units), <size=N%>, <color=#RRGGBB>,
// <color=#RRGGBBAA> or a colour name, <b>, <sprite=N> (also <sprite index=N>), <br>, each with
// its closing tag where it has one. A size that is not finite or beyond kMaxSize is refused. A tag it does
// not know is shown as it is written, like any other text.
class RichText {
  public:
    static std::vector<RichTextRun> Parse(std::string_view text, float baseSize, Color baseColor,
                                          bool markup = true);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow,
    // orange, purple, grey).
    static std::optional<Color> ParseColor(std::string_view value);
    // The text without its markup (what a screen reader or a log would want).
    static std::string StripTags(std::string_view text);

    // Sizes outside (0, kMaxSize], or not finite, leave the tag shown as text.
    static constexpr float kMaxSize = 1024.f;
};

}  // namespace engine::ui
