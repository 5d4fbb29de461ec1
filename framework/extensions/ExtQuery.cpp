/*
 * Builds percent-encoded query strings and cuts UTF-8 text to a limit counted in UTF-16 units.
 * ToQueryString passes names and values through EscapeDataString, so a "&" or "=" inside them
 * cannot be taken for a separator.
 */
#include "framework/extensions/ExtQuery.h"

#include <cctype>

namespace ExtQuery {

std::string EscapeDataString(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            // Works byte by byte: a space (0x20) gives %20, the two-byte é gives %C3%A9.
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string ToQueryString(const NameValueCollection* nvc) {
    if (!nvc) return {};
    std::string out;
    for (const auto& [name, values] : *nvc) {
        bool blank = true;
        for (unsigned char c : name)
            if (!std::isspace(c)) blank = false;
        // A name that is empty or all whitespace drops its values too.
        if (blank) continue;
        for (const auto& value : values) {
            if (!out.empty()) out += '&';
            out += EscapeDataString(name);
            out += '=';
            out += EscapeDataString(value);
        }
    }
    return out;
}

}  // namespace ExtQuery

namespace ExtString {

std::string WithMaxLength(const std::string& value, int maxLength) {
    if (value.empty() || maxLength <= 0) return {};
    size_t units = 0, i = 0;
    while (i < value.size()) {
        unsigned char c = static_cast<unsigned char>(value[i]);
        // The lead byte gives the length: 0xF0 >> 3 is 30, so four bytes and two units. With
        // maxLength 2, "a" followed by an emoji is cut to "a", since 1 + 2 exceeds 2.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        size_t u16 = len == 4 ? 2 : 1;
        if (units + u16 > static_cast<size_t>(maxLength)) break;
        units += u16;
        i += len;
    }
    // A sequence broken off at the end of the text can carry i past it.
    return value.substr(0, std::min(i, value.size()));
}

}  // namespace ExtString
