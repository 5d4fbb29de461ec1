#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace MyManager::GameUI {

// The art kit (assets/data/ui_kit.json) and the small vocabulary the panel builders lay their
// screens out with. Sizes are canvas units of the 720x1280 portrait canvas, y up.
class UiKit {
  public:
    static constexpr const char* kKitFile = "data/ui_kit.json";
    static constexpr const char* kTitleFont = "fonts/comfortaa_bold.ttf";
    static constexpr const char* kBodyFont = "fonts/comfortaa_regular.ttf";
    static constexpr const char* kLogUnknownSprite = "UiKit: unknown sprite ";
    static constexpr const char* kLogBadKit = "UiKit: unreadable kit file";

    // The palette: warm cream panels with brown ink, white titles with a dark outline.
    // Controls keep this far (canvas units) from the canvas's edges.
    static constexpr float kSafeMargin = 16;
    static constexpr engine::Color kInk = engine::Color::FromRGBA8(92, 60, 38);
    static constexpr engine::Color kInkSoft = engine::Color::FromRGBA8(140, 104, 76);
    static constexpr engine::Color kWhite = engine::Color::White();
    static constexpr engine::Color kOutline = engine::Color::FromRGBA8(60, 38, 24, 220);
    static constexpr engine::Color kGold = engine::Color::FromRGBA8(255, 210, 63);
    static constexpr engine::Color kDim = engine::Color(0, 0, 0, 0.55f);

    // A kit sprite by name ("button_green"), with its 9-slice borders; null (logged once) when
    // the kit has no such sprite.
    static engine::SpritePtr Sprite(const std::string& name);

    // A UI node under parent, filling it.
    static engine::GameObject* Node(engine::GameObject* parent, const std::string& name);
    static engine::ui::RectTransform* Rect(engine::GameObject* node);
    // Anchors the node at a point of its parent (fractions, y up) with a size and an offset.
    static engine::GameObject* Place(engine::GameObject* node, engine::Vec2 anchor, engine::Vec2 size,
                                     engine::Vec2 offset = {}, engine::Vec2 pivot = {0.5f, 0.5f});
    // Stretches the node over its parent less the insets.
    static engine::GameObject* Stretch(engine::GameObject* node, float left = 0, float right = 0,
                                       float top = 0, float bottom = 0);

    // A picture from the kit (sliced when the sprite has borders); a plain rectangle of the
    // tint when the name is empty.
    static engine::ui::Image* Image(engine::GameObject* parent, const std::string& name,
                                    const std::string& sprite, engine::Color tint = engine::Color::White());
    static engine::ui::Text* Label(
        engine::GameObject* parent, const std::string& name, const std::string& text, float size,
        engine::Color color = kInk, bool title = false,
        engine::ui::Text::Alignment alignment = engine::ui::Text::Alignment::MiddleCenter);
    // A title text: white with a dark outline, readable on any button or picture.
    static engine::ui::Text* Title(engine::GameObject* parent, const std::string& name,
                                   const std::string& text, float size);
    // A button: its picture, a springy press and a darker pressed look.
    static engine::ui::Button* Button(engine::GameObject* parent, const std::string& name,
                                      const std::string& sprite);
    // A round button with a glyph or an icon on it.
    static engine::ui::Button* IconButton(engine::GameObject* parent, const std::string& name,
                                          const std::string& sprite, const std::string& icon,
                                          float iconScale = 0.6f);
    // A wide button with a caption.
    static engine::ui::Button* TextButton(engine::GameObject* parent, const std::string& name,
                                          const std::string& sprite, const std::string& caption,
                                          float fontSize);
    // An icon with a fixed size, kept in aspect.
    static engine::ui::Image* Icon(engine::GameObject* parent, const std::string& name,
                                   const std::string& sprite, engine::Vec2 size,
                                   engine::Vec2 anchor = {0.5f, 0.5f}, engine::Vec2 offset = {});

    // A dialog on a pop-up panel's node: a dim backdrop over the whole screen (oversized, so
    // the pop animation never shows its edges), a cream window and a header ribbon with the
    // title. Returns the window; the title text through titleOut.
    static engine::GameObject* PopupWindow(engine::GameObject* panelNode, engine::Vec2 size,
                                           const std::string& title, engine::ui::Text** titleOut = nullptr);
};

}  // namespace MyManager::GameUI
