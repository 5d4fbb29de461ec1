#pragma once

#include <map>
#include <string>
#include <vector>

#include "gamecore/inventory/RewardedInfo.h"

namespace MyManager::Plugin::IAP {

// What each product grants, read from the product catalogue ("data/iap_catalog.json"): a list of
// rewards in the catalogue's order; a theme product grants its theme, which the theme screen unlocks.
class IapCatalog {
  public:
    struct Entry {
        std::vector<RewardedInfo> rewards;
        bool theme = false;
        // The kit picture the shops show for it.
        std::string icon;
    };

    // The catalogue of the assets, read once.
    static const IapCatalog& Default();
    // A file that does not parse gives an empty catalogue; a bad entry is logged and left out.
    static IapCatalog Parse(const std::string& jsonText);

    const Entry* Find(const std::string& productId) const;
    // The products a shop screen offers, in order (none for an unknown shop).
    std::vector<std::string> Shop(const std::string& shopName) const;
    size_t size() const { return entries_.size(); }

    static constexpr const char* kFile = "data/iap_catalog.json";
    static constexpr const char* kBadFile = "IAP catalogue unreadable: ";
    static constexpr const char* kBadEntry = "IAP catalogue entry left out: ";

  private:
    std::map<std::string, Entry> entries_;
    std::map<std::string, std::vector<std::string>> shops_;
};

}  // namespace MyManager::Plugin::IAP
