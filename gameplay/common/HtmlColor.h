#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Gameplays::Zorvik::HtmlColor {

// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<engine::Color> Parse(std::string_view text);
// "#" followed by eight hexadecimal digits: red, green, blue, alpha.
std::string ToRGBA(const engine::Color& color);

}  // namespace Gameplays::Zorvik::HtmlColor
