/*
 * Converts between colour text and the engine's colour, one hexadecimal pair per channel.
 */
#include "gameplay/common/HtmlColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Gameplays::Zorvik::HtmlColor {
namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<engine::Color> Parse(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six-digit text, which fills the first three entries only, comes out
    // opaque: "#FF8000" gives 255, 128, 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = Hex(text[i]), lo = Hex(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return engine::Color::FromRGBA8(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                                    static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
}

std::string ToRGBA(const engine::Color& c) {
    // Clamping holds a channel to two digits, so '#', eight digits and the terminator just fill
    // the 10 bytes of buf. 0.5 scales to 127.5, rounds to 128 and prints as 80.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

}  // namespace Gameplays::Zorvik::HtmlColor
