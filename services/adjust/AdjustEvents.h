#pragma once

#include <string>
#include <utility>
#include <vector>

namespace MyManager::Plugin::MAdjust {

// Event name -> attribution token, in file order. The tokens are the attribution account's
// configuration, so they live in "data/attribution_tokens.json" (a JSON object of texts), not in code.
class AdjustEvents {
  public:
    using Row = std::pair<std::string, std::string>;

    // The table, read on first use; a missing or damaged file leaves it empty (nothing is sent).
    static const std::vector<Row>& Rows();
    // Reads the table again from the assets (or from a text, for tests).
    static void Reload();
    static void LoadFromText(const std::string& text);

    static constexpr const char* kFile = "data/attribution_tokens.json";
    static constexpr const char* kUnreadable =
        "Attribution tokens unreadable, no attribution event will be sent: ";
    static constexpr const char* kBadRow = "Attribution token is not a text, row skipped: ";
};

}  // namespace MyManager::Plugin::MAdjust
