#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace platform::sdk {

// The top-most card the stand-in dialogs are drawn on: its own canvas, kept across scene loads, a
// shade over the whole screen that takes every press, and a light panel in the middle.
struct StandInCard {
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Image* panel = nullptr;

    static StandInCard Open(const std::string& name, int sortingOrder, engine::Vec2 panelSize);
};

}  // namespace platform::sdk
