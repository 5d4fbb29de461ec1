#pragma once

#include <string>
#include <string_view>

namespace platform::sdk {

// An identifier cut down for a debug line: enough to tell two apart, too little to reuse.
inline std::string ShortId(std::string_view id) {
    constexpr size_t kKept = 4;
    if (id.size() <= kKept) return std::string(id.size(), '*');
    return std::string(id.substr(0, kKept)) + "...";
}

}  // namespace platform::sdk
