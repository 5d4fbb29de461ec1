#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextSpriteAsset.h"

namespace engine {
class RenderDevice;
class Texture;
}  // namespace engine

namespace engine::ui {

// A text in its rect: a font under assets/fonts, a size in canvas units, a colour, an
// alignment, an optional outline, word wrapping, and the small rich-text markup of RichText.
// Sprites of <sprite=N> come from spriteAsset (or the default table).
class Text : public Graphic {
  public:
    static constexpr const char* kDefaultFont = "fonts/comfortaa_regular.ttf";

    using Alignment = TextAnchor;

    std::string text;
    std::string font = kDefaultFont;
    // The face for <b>; empty: the font's "_bold" sibling when there is one.
    std::string boldFont;
    float fontSize = 36;
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;
    bool wordWrap = true;
    float lineSpacing = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    // Shrinks the size (down to fontSizeMin) until the text fits its rect.
    bool autoSize = false;
    float fontSizeMin = 18;
    std::shared_ptr<const TextSpriteAsset> spriteAsset;

    void SetText(std::string value) { text = std::move(value); }

    // The size used by the last layout (differs from fontSize while auto-sizing).
    float fontSizeUsed() const { return sizeUsed_ > 0 ? sizeUsed_ : fontSize; }
    // Width of the text on one line per line break; height at the rect's width when it wraps.
    Vec2 PreferredSize() const override;
    float preferredWidth() const { return PreferredSize().x; }
    float preferredHeight() const { return PreferredSize().y; }
    // The laid-out pieces at the current rect (for tests and hit tests on words).
    TextBlock Layout() const;

    void Draw(UiDrawContext& ctx) override;
    uint64_t VisualState() const override;

  private:
    struct DrawnPiece {
        std::unique_ptr<Texture> texture;
        Rect local;
        int sprite = -1;
        float alpha = 1;
    };
    TextBlock LayoutAt(float width, float size, float scale, RenderDevice* device) const;
    float FitSize(const Rect& r, float scale, RenderDevice* device) const;
    std::string FontFor(bool bold) const;
    // Full paths of the regular and bold faces, worked out once per font setting.
    const std::string& FontFile(bool bold) const;
    // What a layout depends on, kept from the last one: compared field by field every frame,
    // copied only when something changed.
    struct LayoutKey {
        bool set = false;
        std::string text, font, boldFont;
        float fontSize = 0, lineSpacing = 0, outlineWidth = 0, fontSizeMin = 0;
        float width = 0, height = 0, scale = 0;
        float outlineR = 0, outlineG = 0, outlineB = 0, colorR = 0, colorG = 0, colorB = 0;
        Alignment alignment = Alignment::MiddleCenter;
        bool richText = false, wordWrap = false, autoSize = false;
        const TextSpriteAsset* sprites = nullptr;
    };
    bool Matches(const LayoutKey& key, const Rect& r, float scale) const;
    void Keep(LayoutKey& key, const Rect& r, float scale) const;

    std::vector<DrawnPiece> drawn_;
    LayoutKey drawnKey_;
    const RenderDevice* drawnDevice_ = nullptr;
    mutable LayoutKey preferredKey_;
    mutable Vec2 preferred_;
    mutable float sizeUsed_ = 0;
    mutable bool fontsKnown_ = false;
    mutable std::string fontsFor_[2];
    mutable std::string fontFiles_[2];
};

}  // namespace engine::ui
