/*
 * Lays out marked-up text in its rect, renders each piece to a texture through the device and
 * draws the pieces as quads. Layout works in canvas units with y running down from the block's
 * top, while fonts are measured and rendered in whole pixels, so sizes are multiplied by the
 * canvas scale on the way in and divided by it on the way out. Draw keeps its pieces until a field
 * of the layout key or the device changes; PreferredSize has a key of its own. Both go through
 * LayoutAt, so measuring and drawing break lines alike.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "engine/core/VisualDigest.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {
namespace {

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): the two bytes of "é" count as
// one.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

TextLayout::HAlign HAlignOf(Text::Alignment a) {
    // Relies on TextAnchor listing its values row by row, three to a row: LowerCenter is 7, so
    // column 1 here and row 2 in RowOf.
    int col = static_cast<int>(a) % 3;
    return col == 0   ? TextLayout::HAlign::Left
           : col == 1 ? TextLayout::HAlign::Center
                      : TextLayout::HAlign::Right;
}

int RowOf(Text::Alignment a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

std::string Text::FontFor(bool bold) const {
    // A face that is not there falls back to the game's font rather than to no text.
    const std::string base = Resources::Exists(font) ? font : std::string(kDefaultFont);
    if (!bold) return base;
    if (!boldFont.empty()) return boldFont;
    std::string guess = base;
    // Tries the sibling face by name: "a_regular.ttf" becomes "a_bold.ttf", and "a.ttf" becomes
    // "a_bold.ttf". When no such resource exists, bold runs use the regular face.
    if (size_t at = guess.find("_regular"); at != std::string::npos) {
        guess.replace(at, 8, "_bold");
    } else if (size_t dot = guess.rfind('.'); dot != std::string::npos) {
        guess.insert(dot, "_bold");
    }
    return Resources::Exists(guess) ? guess : base;
}

const std::string& Text::FontFile(bool bold) const {
    // Both faces are resolved together and kept until font or boldFont changes, which spares the
    // resource lookups on every measurement. A face without a path is kept as an empty string.
    if (!fontsKnown_ || font != fontsFor_[0] || boldFont != fontsFor_[1]) {
        fontsKnown_ = true;
        fontsFor_[0] = font;
        fontsFor_[1] = boldFont;
        for (int b = 0; b < 2; ++b) {
            auto full = Resources::PathOf(FontFor(b == 1));
            fontFiles_[b] = full ? *full : std::string();
        }
    }
    return fontFiles_[bold ? 1 : 0];
}

TextBlock Text::LayoutAt(float width, float size, float scale, RenderDevice* device) const {
    auto runs = RichText::Parse(text, size, color, richText);
    const float outline = outlineWidth;
    TextLayout::Measure measure = [&](const RichTextRun& run, std::string_view s) -> Vec2 {
        // Measures at the same rounded pixel size that Draw renders at, so the boxes match the
        // images. Size 36 at scale 1.5 is measured at 54 pixels, and a width of 108 pixels comes
        // back as 72 units. The outline widens any non-empty string on both sides.
        if (device && scale > 0) {
            TextStyle style;
            style.fontFile = FontFile(run.bold);
            style.pixelSize = std::max(1, static_cast<int>(std::lround(run.size * scale)));
            PixelSize px = device->MeasureText(style, s);
            return {px.width / scale + (s.empty() ? 0 : 2 * outline), px.height / scale};
        }
        // Without a device an estimate stands in: half the size per character and 1.2 times the
        // size in height, so "abcd" at size 20 takes 40 by 24.
        return {0.5f * run.size * static_cast<float>(CodePoints(s)), 1.2f * run.size};
    };
    TextLayout::Options o;
    o.maxWidth = width;
    o.wrap = wordWrap;
    o.align = HAlignOf(alignment);
    o.lineSpacing = lineSpacing;
    return TextLayout::Build(runs, measure, o);
}

float Text::FitSize(const Rect& r, float scale, RenderDevice* device) const {
    if (!autoSize) return fontSize;
    auto fits = [&](float s) {
        TextBlock b = LayoutAt(r.w, s, scale, device);
        // The half unit of tolerance keeps small rounding differences from shrinking the text.
        return b.width <= r.w + 0.5f && b.height <= r.h + 0.5f;
    };
    if (fits(fontSize)) return fontSize;
    // Halves the range between a lower size and one known not to fit. With sizes 18 to 36 and text
    // that fits up to 30, it tries 27, 31.5, 29.25, 30.375, 29.8125 and 30.09, then returns 29.
    // The lower limit itself is not tested, so text too long even for it still gets that size and
    // overflows.
    float lo = std::min(fontSizeMin, fontSize), hi = fontSize;
    for (int i = 0; i < 8 && hi - lo > 0.5f; ++i) {
        float mid = (lo + hi) * 0.5f;
        if (fits(mid))
            lo = mid;
        else
            hi = mid;
    }
    return std::floor(lo);
}

TextBlock Text::Layout() const {
    Rect r = rectTransform().rect();
    float scale = CanvasScaler::Scale();
    RenderDevice* device = Renderer::CurrentDevice();
    sizeUsed_ = FitSize(r, scale, device);
    return LayoutAt(r.w, sizeUsed_, scale, device);
}

Vec2 Text::PreferredSize() const {
    Rect r = rectTransform().rect();
    float scale = CanvasScaler::Scale();
    if (Matches(preferredKey_, r, scale)) return preferred_;
    RenderDevice* device = Renderer::CurrentDevice();
    // A width of 0 turns wrapping off, which gives the natural width. The size is fontSize even
    // when auto-sizing, so the result does not depend on how far the text was shrunk.
    TextBlock free = LayoutAt(0, fontSize, scale, device);
    float height = free.height;
    if (wordWrap && r.w > 0) height = LayoutAt(r.w, fontSize, scale, device).height;
    preferred_ = {free.width, height};
    Keep(preferredKey_, r, scale);
    return preferred_;
}

uint64_t Text::VisualState() const {
    return VisualDigest()
        .Add(Graphic::VisualState())
        .Add(text)
        .Add(font)
        .Add(boldFont)
        .Add(fontSize)
        .Add(static_cast<int>(alignment))
        .Add(richText)
        .Add(wordWrap)
        .Add(lineSpacing)
        .Add(outlineWidth)
        .Add(outlineColor)
        .Add(autoSize)
        .Add(fontSizeMin)
        .Add(spriteAsset.get())
        .Value();
}

// Strings come last, so a cheaper difference ends the comparison first. The text colour's alpha is
// left out on purpose: a fade can then reuse the rendered pieces. A new field that affects the
// layout has to be added both here and in Keep, or stale pieces stay on screen.
bool Text::Matches(const LayoutKey& k, const Rect& r, float scale) const {
    return k.set && k.fontSize == fontSize && k.alignment == alignment && k.richText == richText &&
           k.wordWrap == wordWrap && k.lineSpacing == lineSpacing && k.outlineWidth == outlineWidth &&
           k.outlineR == outlineColor.r && k.outlineG == outlineColor.g && k.outlineB == outlineColor.b &&
           k.width == r.w && k.height == r.h && k.scale == scale && k.colorR == color.r &&
           k.colorG == color.g && k.colorB == color.b && k.autoSize == autoSize &&
           k.fontSizeMin == fontSizeMin && k.sprites == spriteAsset.get() && k.text == text &&
           k.font == font && k.boldFont == boldFont;
}

void Text::Keep(LayoutKey& k, const Rect& r, float scale) const {
    k.set = true;
    k.text = text;
    k.font = font;
    k.boldFont = boldFont;
    k.fontSize = fontSize;
    k.lineSpacing = lineSpacing;
    k.outlineWidth = outlineWidth;
    k.fontSizeMin = fontSizeMin;
    k.width = r.w;
    k.height = r.h;
    k.scale = scale;
    k.outlineR = outlineColor.r;
    k.outlineG = outlineColor.g;
    k.outlineB = outlineColor.b;
    k.colorR = color.r;
    k.colorG = color.g;
    k.colorB = color.b;
    k.alignment = alignment;
    k.richText = richText;
    k.wordWrap = wordWrap;
    k.autoSize = autoSize;
    k.sprites = spriteAsset.get();
}

void Text::Draw(UiDrawContext& ctx) {
    Color tint = DrawColor(ctx);
    if (tint.a <= 0 || text.empty()) return;
    RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    float scale = ctx.scale();
    // The pieces hold textures rendered by one device, so a change of device rebuilds them even
    // when the key still matches.
    if (!Matches(drawnKey_, r, scale) || drawnDevice_ != &ctx.device) {
        drawn_.clear();
        Keep(drawnKey_, r, scale);
        drawnDevice_ = &ctx.device;
        sizeUsed_ = FitSize(r, scale, &ctx.device);
        TextBlock block = LayoutAt(r.w, sizeUsed_, scale, &ctx.device);
        // Must be parsed with the same arguments as in LayoutAt, since each piece refers to its
        // run by index in that list.
        auto runs = RichText::Parse(text, sizeUsed_, color, richText);
        int row = RowOf(alignment);
        float top = r.y + r.h;
        // Finds the block's top edge in the rect, where y runs up. For a rect from 0 to 100 and a
        // block 40 high, the top is at 100, 70 or 40 for the upper, middle and lower rows.
        if (row == 1) top -= (r.h - block.height) * 0.5f;
        if (row == 2) top = r.y + block.height;
        for (const TextPiece& p : block.pieces) {
            const RichTextRun& run = runs[static_cast<size_t>(p.run)];
            DrawnPiece d;
            d.sprite = p.sprite;
            // Kept relative to the text's own alpha: a run at 0.25 in a text at 0.5 stores 0.5,
            // which is multiplied by tint.a when drawn.
            d.alpha = color.a > 0 ? run.color.a / color.a : 1;
            d.local = {r.x + p.x, top - p.y - p.h, p.w, p.h};
            if (p.sprite < 0) {
                TextStyle style;
                style.fontFile = FontFile(run.bold);
                style.pixelSize = std::max(1, static_cast<int>(std::lround(run.size * scale)));
                // Rendered opaque; opacity is applied to the quad instead, so it can change
                // without rendering again.
                style.color = Color(run.color.r, run.color.g, run.color.b, 1);
                style.outlineWidth = static_cast<int>(std::lround(outlineWidth * scale));
                style.outlineColor = outlineColor;
                TextImage image = ctx.device.RenderText(style, p.text);
                // A piece that gave no texture is left out until the next rebuild.
                if (!image.texture) continue;
                // The rendered line (with its outline) is centred on the laid-out box.
                float w = image.size.width / scale, h = image.size.height / scale;
                d.local = {d.local.x + (d.local.w - w) * 0.5f, d.local.y + (d.local.h - h) * 0.5f, w, h};
                d.texture = std::move(image.texture);
            }
            drawn_.push_back(std::move(d));
        }
    }
    auto sprites = spriteAsset ? spriteAsset : TextSpriteAsset::Default();
    for (const DrawnPiece& d : drawn_) {
        // The run's colour is already in the texture, so the quad adds only the transition tint
        // and opacity. Sprites likewise do not take the text colour.
        Color c = transitionTint;
        c.a *= tint.a * d.alpha;
        if (d.texture) {
            ctx.DrawQuad(
                *d.texture,
                {0, 0, static_cast<float>(d.texture->Width()), static_cast<float>(d.texture->Height())},
                ctx.Map(rt, d.local), c);
            continue;
        }
        SpritePtr spr = sprites ? sprites->Get(d.sprite) : nullptr;
        if (!spr) continue;
        Texture* tex = ctx.textures.Get(spr->path);
        if (!tex) continue;
        Rect src = spr->rect.w > 0
                       ? spr->rect
                       : Rect{0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())};
        Rect box = d.local;
        // Keeps the sprite's proportions at the box's height: a 64 by 32 source in a 36 by 36 box
        // is drawn 72 wide, starting 18 further left. The room reserved in the line stays 36.
        if (src.h > 0) {
            float w = box.h * src.w / src.h;
            box.x += (box.w - w) * 0.5f;
            box.w = w;
        }
        ctx.DrawQuad(*tex, src, ctx.Map(rt, box), c);
    }
}

}  // namespace engine::ui
