/*
 * Computes the scale and viewport that fit the canvas into the output, then maps points and rects
 * between the two spaces. SetOutputSize must run first and after each resize; until then the scale
 * is 0.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(Vec2 canvasSize) : canvas_(canvasSize) {}

void Letterbox::SetOutputSize(PixelSize output) {
    output_ = output;
    const float outW = static_cast<float>(std::max(output.width, 0));
    const float outH = static_cast<float>(std::max(output.height, 0));
    if (outW <= 0 || outH <= 0 || canvas_.x <= 0 || canvas_.y <= 0) {
        scale_ = 0;
        viewport_ = {};
        return;
    }
    // The smaller ratio makes both sides fit. A 720x1280 canvas in 1920x1080 gets 0.84375, so it
    // is 607.5 wide and starts at x = 656 (656.25 rounded).
    scale_ = std::min(outW / canvas_.x, outH / canvas_.y);
    const float w = canvas_.x * scale_;
    const float h = canvas_.y * scale_;
    viewport_ = {std::round((outW - w) * 0.5f), std::round((outH - h) * 0.5f), w, h};
}

std::array<Rect, 2> Letterbox::Bars() const {
    const float outW = static_cast<float>(output_.width);
    const float outH = static_cast<float>(output_.height);
    // With no viewport, one bar takes the whole output.
    if (scale_ <= 0) return {Rect{0, 0, outW, outH}, Rect{}};
    const float right = viewport_.x + viewport_.w;
    const float bottom = viewport_.y + viewport_.h;
    if (viewport_.x > 0 || right < outW) {
        // The far bar takes what is left after rounding, here 656.5; max stops float error from
        // making it negative.
        return {Rect{0, 0, viewport_.x, outH}, Rect{right, 0, std::max(outW - right, 0.0f), outH}};
    }
    return {Rect{0, 0, outW, viewport_.y}, Rect{0, bottom, outW, std::max(outH - bottom, 0.0f)}};
}

Vec2 Letterbox::CanvasToOutput(Vec2 canvasPoint) const {
    return {viewport_.x + canvasPoint.x * scale_, viewport_.y + canvasPoint.y * scale_};
}

Rect Letterbox::CanvasToOutput(const Rect& canvasRect) const {
    const Vec2 origin = CanvasToOutput(Vec2{canvasRect.x, canvasRect.y});
    return {origin.x, origin.y, canvasRect.w * scale_, canvasRect.h * scale_};
}

Vec2 Letterbox::OutputToCanvas(Vec2 outputPoint) const {
    // Avoids dividing by zero; every point then maps to the origin.
    if (scale_ <= 0) return {};
    return {(outputPoint.x - viewport_.x) / scale_, (outputPoint.y - viewport_.y) / scale_};
}

bool Letterbox::InViewport(Vec2 outputPoint) const {
    // The scale test matters because an empty viewport still contains (0, 0), its edges being
    // inclusive.
    return scale_ > 0 && viewport_.Contains(outputPoint);
}

}  // namespace engine
