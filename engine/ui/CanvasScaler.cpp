/*
 * Converts points and rects between output pixels and canvas units. Each call builds a fresh
 * letterbox from the camera's output size, so no result outlives a resize. The letterbox counts y
 * downwards, so the y flip happens here.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/scene2d/Camera.h"

namespace engine::ui {

Letterbox CanvasScaler::CurrentLetterbox() {
    Letterbox box(kReferenceResolution);
    Vec2 out = Camera::OutputSize();
    box.SetOutputSize({static_cast<int>(std::lround(out.x)), static_cast<int>(std::lround(out.y))});
    return box;
}

float CanvasScaler::Scale() {
    return CurrentLetterbox().Scale();
}

Vec2 CanvasScaler::ScreenToCanvas(Vec2 screen) {
    Vec2 c = CurrentLetterbox().OutputToCanvas(screen);
    return {c.x, kReferenceResolution.y - c.y};
}

Vec2 CanvasScaler::CanvasToScreen(Vec2 canvas) {
    return CurrentLetterbox().CanvasToOutput(Vec2{canvas.x, kReferenceResolution.y - canvas.y});
}

Rect CanvasScaler::CanvasRectToScreen(const Rect& r) {
    Letterbox box = CurrentLetterbox();
    // A rect's origin moves from its bottom edge to its top: y 100 and height 50 become 1280 - 150
    // = 1130.
    return box.CanvasToOutput(Rect{r.x, kReferenceResolution.y - (r.y + r.h), r.w, r.h});
}

}  // namespace engine::ui
