/*
 * Turns numbers and flags into parameter text through std::to_chars, with real numbers checked for
 * NaN and infinity first.
 */
#include "services/analytics/AnalyticsText.h"

#include <charconv>
#include <cmath>

namespace Analytics {
namespace {
template <class T>
std::string Format(T value) {
    // The longest int64_t needs 20 characters and the longest shortest-form double 24, so 64
    // leaves room to spare.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return {};
    return std::string(buffer, end);
}

template <class T>
std::string FormatReal(T value) {
    // std::to_chars would spell these "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Format(value);
}
}  // namespace

std::string AnalyticsText::Of(int value) {
    return Format(value);
}
std::string AnalyticsText::Of(int64_t value) {
    return Format(value);
}
// Staying in float matters: 0.1f gives "0.1", but widened to double it would give
// "0.10000000149011612".
std::string AnalyticsText::Of(float value) {
    return FormatReal(value);
}
std::string AnalyticsText::Of(double value) {
    return FormatReal(value);
}
std::string AnalyticsText::Of(bool value) {
    return value ? "True" : "False";
}

}  // namespace Analytics
