/*
 * Turns a name into a 32-bit id by decoding its UTF-8 bytes into UTF-16 units and mixing those
 * into two running hashes. NextCodePoint moves the index on, Utf16Units collects the units and
 * Compute folds them. Stored ids rest on the exact result, so a change to the decoding, the seeds
 * or the multipliers breaks their match with names.
 */
#include "audio/lightweight/AudioNameHash.h"

#include <vector>

namespace MyManager::GameElements::AudioSystem::LightweightSystem {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Next code point of a UTF-8 text; malformed sequences give one replacement character per byte.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    uint32_t cp = 0;
    uint32_t min = 0;
    // For C3 A9 the lead byte gives 3, and the loop below makes (3 << 6) | 0x29 = 0xE9. min is the
    // smallest value that needs this length.
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + extra >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms are refused too: C0 80 yields two replacements, not a NUL that would end the
    // name.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += extra + 1;
    return cp;
}

std::vector<uint16_t> Utf16Units(std::string_view s) {
    std::vector<uint16_t> units;
    units.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        uint32_t cp = NextCodePoint(s, i);
        // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(cp));
        }
    }
    return units;
}

}  // namespace

int32_t AudioNameHash::Compute(std::string_view name) {
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    const std::vector<uint16_t> units = Utf16Units(name);
    for (size_t i = 0; i < units.size(); ++i) {
        const uint16_t unit = units[i];
        if (unit == 0) break;
        // Even positions feed h1, odd ones h2; the unsigned products wrap on purpose.
        if (i % 2 == 0)
            h1 = (h1 * 33u) ^ unit;
        else
            h2 = (h2 * 33u) ^ unit;
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
