/*
 * Measures a JSON text's size and bracket depth in one pass without recursion, so the check itself
 * uses no stack however deep the text nests. Accept runs it before nlohmann sees the text.
 */
#include "engine/core/JsonReader.h"

namespace engine {

std::optional<std::string> JsonReader::Refusal(std::string_view text, const Limits& limits) {
    if (text.size() > limits.maxBytes) return std::string(kTooLarge);
    // Brackets inside strings do not nest; everything else is counted, valid JSON or not.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // In "a\"[" the escaped quote does not end the string, so the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[" passes and a third opening bracket is refused.
            if (++depth > limits.maxDepth) return std::string(kTooDeep);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets stop at zero; a negative depth would let later ones nest past
            // the limit.
            --depth;
        }
    }
    return std::nullopt;
}

bool JsonReader::Accept(std::string_view text, const Limits& limits) {
    return !Refusal(text, limits) && nlohmann::json::accept(text);
}

}  // namespace engine
