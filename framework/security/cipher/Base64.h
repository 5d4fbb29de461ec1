#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MyManager::Security::Cipher {

// Standard alphabet with "+" and "/", "=" padding, no line breaks.
class Base64 {
  public:
    static std::string Encode(std::string_view bytes);
    // Nothing for text that is not canonical Base64 (wrong length, stray characters, bad padding).
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace MyManager::Security::Cipher
