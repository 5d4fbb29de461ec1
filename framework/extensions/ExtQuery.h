#pragma once

#include <string>
#include <utility>
#include <vector>

// Names that may each carry several values, in their order.
using NameValueCollection = std::vector<std::pair<std::string, std::vector<std::string>>>;

namespace ExtQuery {
// name=value pairs joined by "&", each part percent-encoded (RFC 3986 unreserved kept); no "?".
std::string ToQueryString(const NameValueCollection* nvc);
std::string EscapeDataString(const std::string& text);
}  // namespace ExtQuery

namespace ExtString {
// The text cut to at most maxLength UTF-16 code units (never inside a character).
std::string WithMaxLength(const std::string& value, int maxLength);
}  // namespace ExtString
