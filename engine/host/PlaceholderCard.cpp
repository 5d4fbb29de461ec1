/*
 * Builds a small title screen in the current world: a full background, a centred-text panel and
 * three lines of text on it. The camera comes first, and is made just when the world has no main
 * one. The panel art is optional, so the card still shows as flat colour without it. Each call
 * adds another canvas.
 */
#include "engine/host/PlaceholderCard.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
namespace {
// Gives null for a missing file so the caller can fall back to plain colour. The left border alone
// decides the kind of sprite: with l at 0, the other three borders are ignored.
SpritePtr Optional(const char* path, float l = 0, float b = 0, float r = 0, float t = 0) {
    if (!Resources::Exists(path)) return nullptr;
    return l > 0 ? Sprites::WithBorder(path, l, b, r, t) : Sprites::Load(path);
}
}  // namespace

GameObject* PlaceholderCard::Build() {
    World& world = World::Current();
    if (!Camera::main()) {
        GameObject* cam = world.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->backgroundColor = Color::FromRGBA8(24, 58, 74);
    }
    ui::Canvas* canvas = ui::UiBuilder::CreateCanvas("Placeholder Card");
    Transform& root = canvas->transform();
    ui::Image* bg = ui::UiBuilder::CreateImage("Background", root, nullptr, Color::FromRGBA8(32, 84, 104));
    bg->rectTransform().Stretch();

    ui::Image* panel =
        ui::UiBuilder::CreateImage("Panel", root, Optional("ui/panels/panel.png", 48, 48, 48, 48),
                                   Color::FromRGBA8(250, 244, 230), {560, 420});
    if (!panel->sprite) panel->color = Color::FromRGBA8(250, 244, 230);
    ui::Text* title = ui::UiBuilder::CreateText("Title", panel->transform(), Application::identity().name,
                                                120, Color::FromRGBA8(232, 110, 60),
                                                ui::Text::Alignment::MiddleCenter, {520, 160});
    title->font = "fonts/comfortaa_bold.ttf";
    title->outlineWidth = 3;
    title->outlineColor = Color::FromRGBA8(120, 40, 20);
    // Canvas y points up, so 60 lifts the title, while the negative offsets below set the other
    // two lines under it.
    title->rectTransform().SetAnchoredPosition({0, 60});
    ui::Text* line =
        ui::UiBuilder::CreateText("Subtitle", panel->transform(), "<b>Tap</b> three alike to clear them", 34,
                                  Color::FromRGBA8(60, 70, 80), ui::Text::Alignment::MiddleCenter, {520, 60});
    line->rectTransform().SetAnchoredPosition({0, -50});
    // The grey comes from the color tag in the text, which is why the base colour is white.
    ui::Text* soon = ui::UiBuilder::CreateText(
        "Soon", panel->transform(), "<size=26><color=#8A8F98>coming together soon</color></size>", 26,
        Color::White(), ui::Text::Alignment::MiddleCenter, {520, 50});
    soon->rectTransform().SetAnchoredPosition({0, -120});
    // The background, panel and texts hang under this object; a camera made above does not.
    return &canvas->gameObject();
}

}  // namespace engine
