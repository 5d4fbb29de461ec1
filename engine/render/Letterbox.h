#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vec.h"
#include "engine/render/RenderTypes.h"

namespace engine {

// Fits the portrait reference canvas into the output: one uniform scale, centred, bars on the
// sides that do not fit. Canvas units are y down from the canvas's top-left corner, so the
// UI works in canvas units and draws in output pixels.
class Letterbox {
  public:
    static constexpr Vec2 kReferenceSize{720, 1280};

    explicit Letterbox(Vec2 canvasSize = kReferenceSize);

    void SetOutputSize(PixelSize output);
    PixelSize OutputSize() const { return output_; }
    Vec2 CanvasSize() const { return canvas_; }

    // Output pixels per canvas unit; 0 while the output has no area (a minimised window).
    float Scale() const { return scale_; }
    // The canvas in output pixels (offsets rounded to whole pixels).
    Rect Viewport() const { return viewport_; }
    // The two bars (left/right or top/bottom); zero-sized when the output fits exactly.
    std::array<Rect, 2> Bars() const;

    Vec2 CanvasToOutput(Vec2 canvasPoint) const;
    Rect CanvasToOutput(const Rect& canvasRect) const;
    // Points on the bars map outside the canvas's 0..size range.
    Vec2 OutputToCanvas(Vec2 outputPoint) const;
    bool InViewport(Vec2 outputPoint) const;

  private:
    Vec2 canvas_;
    PixelSize output_;
    float scale_ = 0;
    Rect viewport_;
};

}  // namespace engine
