/*
 * Builds the product catalogue from JSON and answers lookups on it. Parse reads the products first
 * and the shop lists second, because a shop may only list products that were accepted. Default
 * loads the asset file through Parse on first use and keeps the result, which no method changes
 * afterwards.
 */
#include "monetisation/iap/IapCatalog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MyManager::Plugin::IAP {

IapCatalog IapCatalog::Parse(const std::string& jsonText) {
    IapCatalog catalog;
    // With exceptions turned off, broken JSON yields a discarded value that is not an object, so
    // the check below catches it too.
    auto object = nlohmann::json::parse(jsonText, nullptr, false);
    auto list = object.is_object() ? object.find("products") : object.end();
    if (!object.is_object() || list == object.end() || !list->is_array()) {
        engine::Log::Warning(std::string(kBadFile) + kFile);
        return catalog;
    }
    for (const auto& item : *list) {
        auto id = item.is_object() ? item.find("id") : item.end();
        if (!item.is_object() || id == item.end() || !id->is_string() || id->get<std::string>().empty()) {
            engine::Log::Warning(std::string(kBadEntry) + item.dump());
            continue;
        }
        Entry entry;
        entry.theme = item.value("theme", false);
        if (auto icon = item.find("icon"); icon != item.end() && icon->is_string())
            entry.icon = icon->get<std::string>();
        bool ok = true;
        // Missing rewards are allowed and leave the list empty; rewards that are not an array
        // reject the product, and the loop then runs over an empty array.
        if (auto rewards = item.find("rewards"); rewards != item.end()) {
            if (!rewards->is_array()) ok = false;
            for (const auto& r : ok ? *rewards : nlohmann::json::array()) {
                std::string error;
                auto info = RewardedInfo::FromJson(r, &error);
                if (!info) {
                    // One bad reward rejects the whole product, so a product is never offered with
                    // only part of what it should grant.
                    ok = false;
                    break;
                }
                entry.rewards.push_back(*info);
            }
        }
        if (!ok) {
            engine::Log::Warning(std::string(kBadEntry) + item.dump());
            continue;
        }
        // If an id appears twice, the later entry replaces the earlier one.
        catalog.entries_[id->get<std::string>()] = std::move(entry);
    }
    if (auto shops = object.find("shops"); shops != object.end() && shops->is_object()) {
        for (const auto& [name, list] : shops->items()) {
            if (!list.is_array()) continue;
            // Order and repeats are kept. With only "coin.pack1" known, a list of "coin.pack1" and
            // "other" becomes just "coin.pack1", and the second is logged.
            for (const auto& id : list)
                if (id.is_string() && catalog.Find(id.get<std::string>()))
                    catalog.shops_[name].push_back(id.get<std::string>());
                else
                    engine::Log::Warning(std::string(kBadEntry) + name + ": " + id.dump());
        }
    }
    return catalog;
}

const IapCatalog& IapCatalog::Default() {
    // A static local is initialised once, even with several threads. A failed load is kept as
    // well: the catalogue then stays empty until the program restarts.
    static const IapCatalog catalog = [] {
        auto text = engine::Resources::LoadText(kFile);
        if (!text) {
            engine::Log::Warning(std::string(kBadFile) + kFile);
            return IapCatalog();
        }
        return Parse(*text);
    }();
    return catalog;
}

std::vector<std::string> IapCatalog::Shop(const std::string& shopName) const {
    auto it = shops_.find(shopName);
    return it == shops_.end() ? std::vector<std::string>() : it->second;
}

// The pointer refers into the map, so it lives as long as the catalogue; one from Default stays
// valid until the program ends.
const IapCatalog::Entry* IapCatalog::Find(const std::string& productId) const {
    auto it = entries_.find(productId);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace MyManager::Plugin::IAP
