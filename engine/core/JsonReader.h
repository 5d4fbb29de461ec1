#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

class JsonRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct JsonLimits {
    size_t maxBytes = 16u << 20;
    // Far above any record, table or level the game writes or ships.
    int maxDepth = 64;
};

// The one way outside JSON is read (saves, preferences, data tables, overrides, network answers).
// A text beyond the size limit or nesting deeper than the depth limit is refused before it is
// parsed, so a hostile file can neither exhaust memory nor overflow the stack.
class JsonReader {
  public:
    using Limits = JsonLimits;

    // Why the text is refused before parsing, or nothing when it is within the limits.
    static std::optional<std::string> Refusal(std::string_view text, const Limits& limits = {});

    // A discarded value (is_discarded()) for refused or malformed text; never throws.
    template <class J = nlohmann::json>
    static J Parse(std::string_view text, std::string* error = nullptr, const Limits& limits = {}) {
        if (auto why = Refusal(text, limits)) {
            if (error) *error = *why;
            return J(J::value_t::discarded);
        }
        J doc = J::parse(text, nullptr, false);
        if (doc.is_discarded() && error) *error = kMalformed;
        return doc;
    }

    // Throws JsonRefused for refused text and nlohmann's parse_error for malformed text.
    template <class J = nlohmann::json>
    static J ParseOrThrow(std::string_view text, const Limits& limits = {}) {
        if (auto why = Refusal(text, limits)) throw JsonRefused(*why);
        return J::parse(text);
    }

    static bool Accept(std::string_view text, const Limits& limits = {});

    // A number that fits T exactly enough to use: whole numbers in range for integer types (a
    // fractional or huge float is refused, never cast), finite values in range for floating types.
    template <class T, class J>
    static std::optional<T> Number(const J& v) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        if (!v.is_number()) return std::nullopt;
        if constexpr (std::is_integral_v<T>) {
            if (v.is_number_unsigned()) {
                auto u = v.template get<uint64_t>();
                if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
                return static_cast<T>(u);
            }
            if (v.is_number_integer()) {
                auto i = v.template get<int64_t>();
                if (!std::in_range<T>(i)) return std::nullopt;
                return static_cast<T>(i);
            }
            const double d = v.template get<double>();
            // max + 1 is a power of two and min is zero or minus that power, both exact as doubles.
            const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (!std::isfinite(d) || d != std::trunc(d) ||
                d < static_cast<double>(std::numeric_limits<T>::min()) || d >= upper)
                return std::nullopt;
            return static_cast<T>(d);
        } else {
            const double d = v.template get<double>();
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                return std::nullopt;
            return static_cast<T>(d);
        }
    }
    // The member `key` of an object as Number<T>, or `fallback` when it is missing or refused.
    template <class T, class J>
    static T NumberOr(const J& object, const char* key, T fallback) {
        if (!object.is_object()) return fallback;
        auto it = object.find(key);
        if (it == object.end()) return fallback;
        return Number<T>(*it).value_or(fallback);
    }

    static constexpr const char* kTooLarge = "JSON text is too large";
    static constexpr const char* kTooDeep = "JSON text nests too deeply";
    static constexpr const char* kMalformed = "not valid JSON";
};

}  // namespace engine
