/*
 * Builds UI nodes in code, with art from a table of named sprites that is read once from the kit's
 * JSON file. The widgets start from Node, which makes a child filling its parent, and the larger
 * ones stack on the smaller: TextButton calls Button and Title, which in turn call Image and
 * Label. Layout comes after creation, because Place and Stretch replace the full stretch that Node
 * sets. Images get their art through Sprite, which looks the name up in the shared table.
 */
#include "uiframework/UiKit.h"
#include "engine/core/JsonReader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace MyManager::GameUI {
namespace {

struct KitEntry {
    std::string file;
    float l = 0, b = 0, r = 0, t = 0;
};

// The static is filled by the first call and kept for the rest of the run. A file that can't be
// read or has no sprites object leaves it empty for good, so later lookups find every name unknown
// instead of trying the file again.
const std::map<std::string, KitEntry>& Kit() {
    static const std::map<std::string, KitEntry> kit = [] {
        std::map<std::string, KitEntry> out;
        auto text = engine::Resources::LoadText(UiKit::kKitFile);
        auto json = text ? engine::JsonReader::Parse<nlohmann::json>(*text) : nlohmann::json();
        if (!json.is_object() || !json.contains("sprites") || !json["sprites"].is_object()) {
            engine::Log::Error(UiKit::kLogBadKit);
            return out;
        }
        // Effects are merged into a copy of the main sprites, so an effect with the same name as a
        // sprite replaces it.
        nlohmann::json all = json["sprites"];
        if (json.contains("effects") && json["effects"].is_object() && json["effects"].contains("sprites") &&
            json["effects"]["sprites"].is_object())
            for (auto& [name, v] : json["effects"]["sprites"].items())
                all[name] = v;
        for (auto& [name, v] : all.items()) {
            // An entry without a string as its file is left out, and a lookup of it then counts as
            // unknown; the other entries still load.
            if (!v.is_object() || !v.contains("file") || !v["file"].is_string()) continue;
            KitEntry e;
            e.file = v["file"].get<std::string>();
            if (v.contains("slice") && v["slice"].is_object()) {
                const auto& s = v["slice"];
                e.l = engine::JsonReader::NumberOr<float>(s, "left", 0.0f);
                e.b = engine::JsonReader::NumberOr<float>(s, "bottom", 0.0f);
                e.r = engine::JsonReader::NumberOr<float>(s, "right", 0.0f);
                e.t = engine::JsonReader::NumberOr<float>(s, "top", 0.0f);
            }
            out[name] = e;
        }
        return out;
    }();
    return kit;
}

}  // namespace

engine::SpritePtr UiKit::Sprite(const std::string& name) {
    const auto& kit = Kit();
    auto it = kit.find(name);
    if (it == kit.end()) {
        static std::set<std::string> logged;
        if (logged.insert(name).second) engine::Log::Warning(std::string(kLogUnknownSprite) + name);
        return nullptr;
    }
    const KitEntry& e = it->second;
    if (e.l > 0 || e.b > 0 || e.r > 0 || e.t > 0)
        return engine::Sprites::WithBorder(e.file, e.l, e.b, e.r, e.t);
    return engine::Sprites::Load(e.file);
}

engine::GameObject* UiKit::Node(engine::GameObject* parent, const std::string& name) {
    // Without a parent the node becomes a root of the current world; with one it joins the
    // parent's world, which need not be the current one.
    engine::World& world = parent ? parent->world() : engine::World::Current();
    auto* node = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    node->AddComponent<engine::ui::RectTransform>()->Stretch();
    return node;
}

engine::ui::RectTransform* UiKit::Rect(engine::GameObject* node) {
    return engine::ui::RectTransform::Of(*node);
}

engine::GameObject* UiKit::Place(engine::GameObject* node, engine::Vec2 anchor, engine::Vec2 size,
                                 engine::Vec2 offset, engine::Vec2 pivot) {
    Rect(node)->Place(anchor, size, offset, pivot);
    return node;
}

engine::GameObject* UiKit::Stretch(engine::GameObject* node, float left, float right, float top,
                                   float bottom) {
    auto* rt = Rect(node);
    rt->Stretch();
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size, so insets count negative. Insets of 16, 16, 6 and 14 (left, right, top, bottom) give
    // {-32, -20}. The centred pivot then has to move by {(16 - 16) / 2, (14 - 6) / 2} = {0, 4},
    // that is 4 units up.
    rt->sizeDelta = {-(left + right), -(top + bottom)};
    rt->pivot = {0.5f, 0.5f};
    rt->SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    return node;
}

engine::ui::Image* UiKit::Image(engine::GameObject* parent, const std::string& name,
                                const std::string& sprite, engine::Color tint) {
    auto* node = Node(parent, name);
    auto* image = node->AddComponent<engine::ui::Image>();
    image->color = tint;
    if (!sprite.empty()) {
        image->sprite = Sprite(sprite);
        if (image->sprite && image->sprite->hasBorder()) image->type = engine::ui::Image::Type::Sliced;
    }
    return image;
}

engine::ui::Text* UiKit::Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                               float size, engine::Color color, bool title,
                               engine::ui::Text::Alignment alignment) {
    auto* node = Node(parent, name);
    auto* label = node->AddComponent<engine::ui::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    label->font = title ? kTitleFont : kBodyFont;
    label->alignment = alignment;
    // Text takes no pointer hits, so a press on a caption reaches the button under it.
    label->raycastTarget = false;
    return label;
}

engine::ui::Text* UiKit::Title(engine::GameObject* parent, const std::string& name, const std::string& text,
                               float size) {
    auto* label = Label(parent, name, text, size, kWhite, true);
    // The outline grows with the text but stays at 2 or more: size 40 gives about 2.86, size 28 or
    // less gives 2.
    label->outlineWidth = std::max(2.0f, size / 14);
    label->outlineColor = kOutline;
    return label;
}

engine::ui::Button* UiKit::Button(engine::GameObject* parent, const std::string& name,
                                  const std::string& sprite) {
    auto* image = Image(parent, name, sprite);
    auto* button = image->gameObject().AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    button->punchScale = 0.08f;
    button->colors.pressedColor = engine::Color(0.82f, 0.82f, 0.82f, 1);
    return button;
}

engine::ui::Button* UiKit::IconButton(engine::GameObject* parent, const std::string& name,
                                      const std::string& sprite, const std::string& icon, float iconScale) {
    auto* button = Button(parent, name, sprite);
    auto* glyph = Image(&button->gameObject(), "Icon", icon);
    glyph->preserveAspect = true;
    glyph->raycastTarget = false;
    auto* rt = Rect(&glyph->gameObject());
    // Anchors spread evenly around the centre make the icon scale with its button: 0.6 gives 0.2
    // to 0.8, so 60% of each side. The zero sizeDelta leaves the size to the anchors alone.
    rt->anchorMin = {0.5f - iconScale / 2, 0.5f - iconScale / 2};
    rt->anchorMax = {0.5f + iconScale / 2, 0.5f + iconScale / 2};
    rt->sizeDelta = {0, 0};
    return button;
}

engine::ui::Button* UiKit::TextButton(engine::GameObject* parent, const std::string& name,
                                      const std::string& sprite, const std::string& caption, float fontSize) {
    auto* button = Button(parent, name, sprite);
    auto* label = Title(&button->gameObject(), "Caption", caption, fontSize);
    // the kit's buttons have a deeper bottom edge: the caption sits a little high
    Stretch(&label->gameObject(), 16, 16, 6, 14);
    return button;
}

engine::ui::Image* UiKit::Icon(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                               engine::Vec2 size, engine::Vec2 anchor, engine::Vec2 offset) {
    auto* image = Image(parent, name, sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    Place(&image->gameObject(), anchor, size, offset);
    return image;
}

engine::GameObject* UiKit::PopupWindow(engine::GameObject* panelNode, engine::Vec2 size,
                                       const std::string& title, engine::ui::Text** titleOut) {
    auto* dim = Image(panelNode, "Dim", "", kDim);
    // Negative insets grow the backdrop: sizeDelta becomes {1440, 2560}, which on a 720x1280 panel
    // makes it 2160x3840, three times as large each way.
    Stretch(&dim->gameObject(), -720, -720, -1280, -1280);
    auto* window = Image(panelNode, "Window", "panel");
    Place(&window->gameObject(), {0.5f, 0.5f}, size);
    auto* header = Image(&window->gameObject(), "Header", "panel_header");
    // The header's centre sits 6 units below the window's top edge, so with a height of 96 it
    // stands 42 above the edge and 54 below. A window 500 wide gets a 460 header; from 560 up it
    // stays at 520.
    Place(&header->gameObject(), {0.5f, 1}, {std::min(size.x - 40, 520.0f), 96}, {0, -6});
    auto* caption = Title(&header->gameObject(), "Title", title, 40);
    Stretch(&caption->gameObject(), 24, 24, 6, 16);
    caption->autoSize = true;
    if (titleOut) *titleOut = caption;
    return &window->gameObject();
}

}  // namespace MyManager::GameUI
