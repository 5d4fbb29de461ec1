#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Gameplays::Zorvik {

// How a tile's icon is drawn: normal tiles and jokers use different ones.
struct TileMaterial {
    std::string name;
    engine::Color tint = engine::Color::White();
};

}  // namespace Gameplays::Zorvik
