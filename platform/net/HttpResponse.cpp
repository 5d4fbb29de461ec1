/*
 * Scans the whole list rather than stopping at the first match, so a repeated name yields its last
 * value.
 */
#include "platform/net/HttpResponse.h"

#include <strings.h>

namespace platform {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    std::optional<std::string> found;
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
            found = value;
    return found;
}

}  // namespace platform
