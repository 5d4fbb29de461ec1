#pragma once

namespace engine::ui {

// Where content sits inside a rect (the order of Text::Alignment).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 of the free room along an axis: x left to right, y top to bottom.
inline float AnchorFractionX(TextAnchor a) {
    return (static_cast<int>(a) % 3) * 0.5f;
}
inline float AnchorFractionY(TextAnchor a) {
    return (static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace engine::ui
