#include "platform/sdk/StandInCard.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace platform::sdk {

StandInCard StandInCard::Open(const std::string& name, int sortingOrder, engine::Vec2 panelSize) {
    using engine::Color;
    using engine::ui::UiBuilder;
    StandInCard card;
    card.canvas = UiBuilder::CreateCanvas(name, sortingOrder);
    engine::World::Current().DontDestroyOnLoad(&card.canvas->gameObject());
    engine::Transform& root = card.canvas->transform();
    engine::ui::Image* shade =
        UiBuilder::CreateImage("Shade", root, nullptr, Color::FromRGBA8(10, 12, 16, 200));
    shade->rectTransform().Stretch();
    card.panel = UiBuilder::CreateImage("Panel", root, nullptr, Color::FromRGBA8(250, 250, 248), panelSize);
    return card;
}

}  // namespace platform::sdk
