/*
 * Draws a sprite, or a plain colour, into a rect in one of several ways. Draw picks the route: a
 * solid quad without a sprite, nine slices for a bordered sprite that isn't rotated, DrawFilled
 * for partial fills, and a single stretched quad otherwise. DrawFilled crops straight fills itself
 * and passes radial ones to DrawRadial, which cuts the pie out of the pixels with ShapeOf and
 * Covered and keeps the resulting texture until its key changes. Local rects have y running up
 * while picture rows run down, so vertical crops and the pie's sampling flip between the two.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/core/VisualDigest.h"
#include "engine/render/Image.h"
#include "engine/render/NineSlice.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {
namespace {

Rect SourceRect(const Sprite& s, const Texture& t) {
    // A sprite rect without area stands for the whole texture.
    if (s.rect.w > 0 && s.rect.h > 0) return s.rect;
    return {0, 0, static_cast<float>(t.Width()), static_cast<float>(t.Height())};
}

// The fitted rect of a picture of that aspect inside r, centred on the pivot's share of the slack.
Rect FitAspect(const Rect& r, float aspect, Vec2 pivot) {
    if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
    Rect out = r;
    // The rect is too wide for the picture, so height decides: a square picture in 200 x 100
    // becomes 100 x 100, moved right by 50 with a pivot of 0.5.
    if (r.w / r.h > aspect) {
        out.w = r.h * aspect;
        out.x = r.x + (r.w - out.w) * pivot.x;
    } else {
        out.h = r.w / aspect;
        out.y = r.y + (r.h - out.h) * pivot.y;
    }
    return out;
}

// Which angles (degrees, y up) a radial fill covers: from start, sweeping `sweep` degrees,
// clockwise (decreasing angle) or not, around a centre given as fractions of the rect.
struct RadialShape {
    Vec2 centre;
    float start;
    float sweep;
    bool clockwise;
};

RadialShape ShapeOf(Image::FillMethod m, int origin, bool clockwise) {
    // Out-of-range origins are pulled to the nearest valid one, since they index the tables below.
    origin = std::clamp(origin, 0, 3);
    if (m == Image::FillMethod::Radial360) {
        static const float starts[4] = {270, 0, 90, 180};
        return {{0.5f, 0.5f}, starts[origin], 360, clockwise};
    }
    if (m == Image::FillMethod::Radial180) {
        // bottom, left, top, right edge: centre on the edge, the half turn on the inside
        static const Vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float lows[4] = {0, 270, 180, 90};
        // A clockwise sweep runs towards smaller angles, so it starts at the upper end of the same
        // range: for the bottom edge from 180 down to 0 instead of from 0 up to 180.
        return {centres[origin], clockwise ? lows[origin] + 180 : lows[origin], 180, clockwise};
    }
    // Radial90: bottom-left, top-left, top-right, bottom-right corner
    static const Vec2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float lows[4] = {0, 270, 180, 90};
    return {centres[origin], clockwise ? lows[origin] + 90 : lows[origin], 90, clockwise};
}

bool Covered(const RadialShape& s, float amount, float fx, float fy) {
    float dx = fx - s.centre.x, dy = fy - s.centre.y;
    // The centre has no angle, so it is covered by any fill above zero.
    if (dx == 0 && dy == 0) return amount > 0;
    float a = std::atan2(dy, dx) * 180.f / std::numbers::pi_v<float>;
    float rel = s.clockwise ? s.start - a : a - s.start;
    // fmod keeps the sign, hence the second round: clockwise from 0, a pixel at 90 degrees gives
    // -90, which becomes 270 and is reached only at three quarters of a full circle.
    rel = std::fmod(std::fmod(rel, 360.f) + 360.f, 360.f);
    return rel <= amount * s.sweep;
}

}  // namespace

Rect Image::FilledRect(const Rect& local) const {
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    Rect r = local;
    if (fillMethod == FillMethod::Horizontal) {
        r.w = local.w * amount;
        // Origin 1 keeps the right edge fixed: a quarter of a 200 wide rect is 50 wide and starts
        // 150 in.
        if (fillOrigin == 1) r.x = local.x + local.w - r.w;
    } else {
        r.h = local.h * amount;
        if (fillOrigin == 1) r.y = local.y + local.h - r.h;
    }
    return r;
}

uint64_t Image::VisualState() const {
    return VisualDigest()
        .Add(Graphic::VisualState())
        .Add(sprite.get())
        .Add(overrideSprite.get())
        .Add(static_cast<int>(type))
        .Add(preserveAspect)
        .Add(static_cast<int>(fillMethod))
        .Add(fillOrigin)
        .Add(fillAmount)
        .Add(fillClockwise)
        .Add(pixelsPerUnitMultiplier)
        .Value();
}

void Image::SetNativeSize() {
    SpritePtr s = activeSprite();
    if (!s) return;
    rectTransform().sizeDelta = {s->width(), s->height()};
    // With both anchors in one place the size no longer includes a stretched span of the parent,
    // so sizeDelta alone sets it.
    rectTransform().anchorMax = rectTransform().anchorMin;
}

Vec2 Image::PreferredSize() const {
    SpritePtr s = activeSprite();
    if (!s) return {-1, -1};
    return {s->width(), s->height()};
}

void Image::Draw(UiDrawContext& ctx) {
    Color tint = DrawColor(ctx);
    if (tint.a <= 0) return;
    Rect local = rectTransform().rect();
    SpritePtr spr = activeSprite();
    // Radial fills are let through even without a sprite: a pie isn't a rectangle, so it needs a
    // picture to be cut from.
    if (!spr && (type != Type::Filled || fillMethod == FillMethod::Horizontal ||
                 fillMethod == FillMethod::Vertical)) {
        ctx.FillQuad(ctx.Map(rectTransform(), type == Type::Filled ? FilledRect(local) : local), tint);
        return;
    }
    Texture* texture = spr ? ctx.textures.Get(spr->path) : ctx.textures.White();
    if (!texture) return;
    if (type == Type::Filled) {
        DrawFilled(ctx, texture, spr.get(), local, tint);
        return;
    }
    // The slices are drawn as upright rectangles, so a rotated image falls through to the single
    // quad below, borders stretched along with the rest.
    if (type == Type::Sliced && spr && spr->hasBorder() &&
        std::fabs(rectTransform().transform().worldRotationZ()) < 1e-4f) {
        ScreenQuad q = ctx.Map(rectTransform(), local);
        NineSliceBorders b{spr->borderL, spr->borderT, spr->borderR, spr->borderB};
        float borderScale =
            ctx.scale() * pixelsPerUnitMultiplier * std::fabs(rectTransform().transform().lossyScale().y);
        // Pieces meet on whole pixels: edges rounded on their own would leave seams between them.
        DrawOptions o;
        o.tint = tint;
        for (const NineSlicePiece& piece : NineSlice::Layout(texture->Size(), b, q.dst, borderScale)) {
            // Both edges are rounded, not the width: a piece ending at 20.6 and its neighbour
            // starting there both land on 21.
            float x0 = std::round(piece.dst.x), y0 = std::round(piece.dst.y);
            float x1 = std::round(piece.dst.x + piece.dst.w), y1 = std::round(piece.dst.y + piece.dst.h);
            // Pieces rounded down to nothing are skipped.
            if (x1 > x0 && y1 > y0)
                ctx.device.DrawTexture(*texture, piece.src, {x0, y0, x1 - x0, y1 - y0}, o);
        }
        return;
    }
    Rect src = spr ? SourceRect(*spr, *texture) : Rect{0, 0, 1, 1};
    if (preserveAspect && spr && src.h > 0) local = FitAspect(local, src.w / src.h, rectTransform().pivot);
    ctx.DrawQuad(*texture, src, ctx.Map(rectTransform(), local), tint);
}

void Image::DrawFilled(UiDrawContext& ctx, Texture* texture, const Sprite* spr, const Rect& local,
                       Color tint) {
    float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (amount <= 0) return;
    // Without a sprite the source is one pixel of the white texture, and the tint gives the
    // colour.
    Rect src = spr ? SourceRect(*spr, *texture) : Rect{0, 0, 1, 1};
    Rect dst = local;
    if (preserveAspect && spr && src.h > 0) dst = FitAspect(dst, src.w / src.h, rectTransform().pivot);
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        if (fillMethod == FillMethod::Horizontal) {
            // Target and source lose the same fraction, so the picture is uncovered bit by bit
            // rather than squeezed.
            float cut = dst.w * (1 - amount), srcCut = src.w * (1 - amount);
            dst.w -= cut;
            src.w -= srcCut;
            if (fillOrigin == 1) {
                dst.x += cut;
                src.x += srcCut;
            }
        } else {
            // source rows run top down, local y runs up
            float cut = dst.h * (1 - amount), srcCut = src.h * (1 - amount);
            dst.h -= cut;
            src.h -= srcCut;
            // Filled from the top, the target moves up and the source keeps its first rows. Filled
            // from the bottom, the source skips its upper rows: a quarter of a 100 row picture
            // shows rows 75 to 100.
            if (fillOrigin == 1)
                dst.y += cut;
            else
                src.y += srcCut;
        }
        ctx.DrawQuad(*texture, src, ctx.Map(rectTransform(), dst), tint);
        return;
    }
    DrawRadial(ctx, spr, dst, tint);
}

void Image::DrawRadial(UiDrawContext& ctx, const Sprite* spr, const Rect& local, Color tint) {
    // The device draws rectangles only, so the pie is cut out of a copy of the picture.
    std::shared_ptr<const engine::Image> pixels;
    Rect src{0, 0, 0, 0};
    if (spr) {
        pixels = ctx.textures.Pixels(spr->path);
        if (!pixels) return;
        src = spr->rect.w > 0 && spr->rect.h > 0
                  ? spr->rect
                  : Rect{0, 0, static_cast<float>(pixels->Width()), static_cast<float>(pixels->Height())};
    } else {
        // With no sprite the pie is cut from a white square of 64 x 64, then stretched to the
        // rect.
        src = {0, 0, 64, 64};
    }
    const int steps = 512;
    // Rounding to 512 steps lets a slowly running timer reuse its texture between steps: 0.3
    // becomes step 154, drawn as about 0.301.
    int quantised = static_cast<int>(std::lround(std::clamp(fillAmount, 0.f, 1.f) * steps));
    // The tint is left out of the key because it is applied when drawing, so a colour change or a
    // fade doesn't cut the picture again.
    std::string key = (spr ? spr->path : std::string("#white")) + "|" +
                      std::to_string(static_cast<int>(fillMethod)) + "|" + std::to_string(fillOrigin) + "|" +
                      (fillClockwise ? "cw" : "ccw") + "|" + std::to_string(quantised) + "|" +
                      std::to_string(src.x) + "," + std::to_string(src.y);
    if (key != radialKey_ || !radialTexture_) {
        int w = std::max(1, static_cast<int>(src.w)), h = std::max(1, static_cast<int>(src.h));
        engine::Image cut(w, h);
        RadialShape shape = ShapeOf(fillMethod, fillOrigin, fillClockwise);
        float amount = static_cast<float>(quantised) / steps;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba8 p = pixels ? pixels->At(static_cast<int>(src.x) + x, static_cast<int>(src.y) + y)
                                 : Rgba8{255, 255, 255, 255};
                // Samples the pixel's centre and flips y, as the angles count upwards: the top row
                // of 64 gets fy of about 0.992.
                float fx = (x + 0.5f) / w, fy = 1.f - (y + 0.5f) / h;
                if (!Covered(shape, amount, fx, fy)) p.a = 0;
                cut.Set(x, y, p);
            }
        // The old texture is replaced and freed here. If creation gives null, the key is stored
        // all the same, but the null check above makes the next draw try again.
        radialTexture_ = ctx.device.CreateTexture(cut);
        radialKey_ = key;
    }
    if (!radialTexture_) return;
    ctx.DrawQuad(*radialTexture_, {0, 0, src.w, src.h}, ctx.Map(rectTransform(), local), tint);
}

}  // namespace engine::ui
