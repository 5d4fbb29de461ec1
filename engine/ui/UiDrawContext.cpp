/*
 * Converts rects from canvas space, where y points up, to output pixels, where y points down, and
 * draws them. Map() produces a ScreenQuad that DrawQuad() and FillQuad() consume; ToScreen()
 * handles plain rects without scale or turn.
 */
#include "engine/ui/UiDrawContext.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

ScreenQuad UiDrawContext::Map(const RectTransform& rt, const Rect& local) const {
    const Transform& t = rt.transform();
    const float H = CanvasScaler::kReferenceResolution.y;
    const float L = letterbox.Scale();
    Vec3 pivotCanvas = t.position();
    Vec2 pivotOut = letterbox.CanvasToOutput(Vec2{pivotCanvas.x, H - pivotCanvas.y});
    Vec3 s = t.lossyScale();
    ScreenQuad q;
    float x0 = local.x * s.x, x1 = (local.x + local.w) * s.x;
    float y0 = local.y * s.y, y1 = (local.y + local.h) * s.y;
    // A negative scale swaps the edges. The flip is recorded and the edges are sorted below, so
    // width and height never come out negative.
    q.flipX = x1 < x0;
    q.flipY = y1 < y0;
    float left = std::min(x0, x1), right = std::max(x0, x1);
    float bottom = std::min(y0, y1), top = std::max(y0, y1);
    // With a letterbox scale of 2, left -50, right 50, top 20 and bottom -20 give a quad of 200 by
    // 80 that starts 100 left of and 40 above the pivot, so q.pivot becomes (100, 40).
    q.dst = {pivotOut.x + left * L, pivotOut.y - top * L, (right - left) * L, (top - bottom) * L};
    q.rotation = -t.worldRotationZ();
    q.pivot = {pivotOut.x - q.dst.x, pivotOut.y - q.dst.y};
    return q;
}

Rect UiDrawContext::ToScreen(const Rect& r) const {
    const float H = CanvasScaler::kReferenceResolution.y;
    // The rect's upper edge becomes its y: with H at 1000, y 100 and height 50 give 850.
    return letterbox.CanvasToOutput(Rect{r.x, H - (r.y + r.h), r.w, r.h});
}

void UiDrawContext::DrawQuad(const Texture& texture, const Rect& src, const ScreenQuad& quad,
                             Color tint) const {
    if (quad.dst.w <= 0 || quad.dst.h <= 0 || tint.a <= 0) return;
    DrawOptions o;
    o.tint = tint;
    o.flipX = quad.flipX;
    o.flipY = quad.flipY;
    if (std::fabs(quad.rotation) > 1e-4f) {
        o.rotation = quad.rotation;
        o.pivot = quad.pivot;
    }
    device.DrawTexture(texture, src, quad.dst, o);
}

void UiDrawContext::FillQuad(const ScreenQuad& quad, Color color) const {
    if (quad.dst.w <= 0 || quad.dst.h <= 0 || color.a <= 0) return;
    if (std::fabs(quad.rotation) <= 1e-4f) {
        device.FillRect(quad.dst, color);
        return;
    }
    if (Texture* white = textures.White()) DrawQuad(*white, {0, 0, 1, 1}, quad, color);
}

}  // namespace engine::ui
