#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A sprite in a rect: stretched (simple), 9-sliced by the sprite's borders, or partly filled
// for timers and progress bars. With no sprite it is a plain rectangle of its colour.
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom-left,
    // 1 top-left, 2 top-right, 3 bottom-right; Radial180 and Radial360 0 bottom, 1 left
    // (Radial360: right), 2 top, 3 right (Radial360: left).
    enum Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    SpritePtr sprite;
    // Shown instead of sprite while set (an icon swapped in by code).
    SpritePtr overrideSprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    // Scales the 9-slice borders (a rounder or sharper frame from the same picture).
    float pixelsPerUnitMultiplier = 1;

    SpritePtr activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rect to the sprite's pixels (one canvas unit a pixel).
    void SetNativeSize();

    void Draw(UiDrawContext& ctx) override;
    Vec2 PreferredSize() const override;
    uint64_t VisualState() const override;

  private:
    // The part of the rect a horizontal or vertical fill covers.
    Rect FilledRect(const Rect& local) const;
    void DrawFilled(UiDrawContext& ctx, Texture* texture, const Sprite* spr, const Rect& local, Color tint);
    void DrawRadial(UiDrawContext& ctx, const Sprite* spr, const Rect& local, Color tint);

    std::unique_ptr<Texture> radialTexture_;
    std::string radialKey_;
};

}  // namespace engine::ui
