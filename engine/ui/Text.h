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
    std::string Key(const Rect& r, float scale) const;

    std::vector<DrawnPiece> drawn_;
    std::string drawnKey_;
    const RenderDevice* drawnDevice_ = nullptr;
    mutable std::string preferredKey_;
    mutable Vec2 preferred_;
    mutable float sizeUsed_ = 0;
    mutable std::string fontsFor_;
    mutable std::string fontFiles_[2];
};

}  // namespace engine::ui
