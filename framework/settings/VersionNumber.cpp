/*
 * Parses dotted version text strictly: one bad part rejects the whole text, so callers get a
 * complete number or nothing.
 */
#include "framework/settings/VersionNumber.h"

#include <charconv>

namespace MyManager::GameSetting {

std::optional<VersionNumber> VersionNumber::TryParse(std::string_view text) {
    // Build and revision stay -1 when absent: "1.2" gives 1, 2, -1, -1.
    int parts[4] = {0, 0, -1, -1};
    int count = 0;
    size_t pos = 0;
    while (true) {
        if (count == 4) return std::nullopt;
        size_t dot = text.find('.', pos);
        std::string_view part =
            text.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
        if (part.empty()) return std::nullopt;
        // from_chars would accept a leading minus, so digits are checked first; it still rejects
        // values too large for int.
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts[count++] = value;
        if (dot == std::string_view::npos) break;
        pos = dot + 1;
    }
    if (count < 2) return std::nullopt;
    return VersionNumber{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace MyManager::GameSetting
