#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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

    static constexpr const char* kTooLarge = "JSON text is too large";
    static constexpr const char* kTooDeep = "JSON text nests too deeply";
    static constexpr const char* kMalformed = "not valid JSON";
};

}  // namespace engine
