#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
class Transform;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Toggle;

// Shortcuts for building UI in code, the way an editor would lay it out. Each makes one
// object (or a small tree) under the parent and returns its main component; the new object
// is centred in its parent unless placed otherwise.
class UiBuilder {
  public:
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0);
    static RectTransform* CreateRect(const std::string& name, Transform& parent, Vec2 size = {100, 100});
    // Fills its parent.
    static RectTransform* CreateStretched(const std::string& name, Transform& parent);
    static Image* CreateImage(const std::string& name, Transform& parent, SpritePtr sprite = nullptr,
                              Color color = Color::White(), Vec2 size = {100, 100});
    static Text* CreateText(const std::string& name, Transform& parent, const std::string& text,
                            float size = 36, Color color = Color::White(),
                            Text::Alignment alignment = Text::Alignment::MiddleCenter,
                            Vec2 rectSize = {300, 60});
    // A sliced picture with a label filling it (the label is the child named "Text").
    static Button* CreateButton(const std::string& name, Transform& parent, SpritePtr sprite,
                                const std::string& label, Vec2 size = {240, 96}, float labelSize = 36);
    // A box with a check mark (child "Checkmark") shown while it is on.
    static Toggle* CreateToggle(const std::string& name, Transform& parent, SpritePtr box, SpritePtr check,
                                Vec2 size = {64, 64});
    // A bar (this object's image), a fill area with a fill, and a handle.
    static Slider* CreateSlider(const std::string& name, Transform& parent, SpritePtr background,
                                SpritePtr fill, SpritePtr handle, Vec2 size = {400, 40});
    // A viewport ("Viewport", clipping) and a content ("Content", anchored at the top) inside.
    static ScrollRect* CreateScrollView(const std::string& name, Transform& parent, Vec2 size,
                                        bool vertical = true);
};

}  // namespace engine::ui
