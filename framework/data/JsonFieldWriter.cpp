/*
 * Stores floating-point numbers in the target JSON object, where a later write under the same name
 * replaces the earlier value.
 */
#include "framework/data/JsonFieldWriter.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace MyManager::DataSystem {

void JsonFieldWriter::Write(std::string_view name, float v) {
    if (!std::isfinite(v)) {
        engine::Log::Warning(std::string(kNotFinite) + std::string(name));
        v = 0;
    }
    // Through the float's shortest text, so 0.1f is saved as 0.1 rather than 0.10000000149011612.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    // Starts as the plain widening, so a failed conversion to text still saves the number. On
    // success 0.1f goes through "0.1" and comes back as the double 0.1.
    double wide = v;
    if (ec == std::errc()) std::from_chars(buffer, end, wide);
    object_[std::string(name)] = wide;
}

void JsonFieldWriter::Write(std::string_view name, double v) {
    if (!std::isfinite(v)) {
        engine::Log::Warning(std::string(kNotFinite) + std::string(name));
        v = 0;
    }
    object_[std::string(name)] = v;
}

}  // namespace MyManager::DataSystem
