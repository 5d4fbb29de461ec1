#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace MyManager::GameSetting {

// Two to four dot-separated non-negative whole numbers. A missing build or revision part is
// lower than any present one, so 1.2 < 1.2.0.
class VersionNumber {
  public:
    static std::optional<VersionNumber> TryParse(std::string_view text);

    int majorNumber = 0, minorNumber = 0, build = -1, revision = -1;
    auto operator<=>(const VersionNumber&) const = default;
};

}  // namespace MyManager::GameSetting
