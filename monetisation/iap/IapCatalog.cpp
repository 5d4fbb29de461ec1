#include "monetisation/iap/IapCatalog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MyManager::Plugin::IAP {

IapCatalog IapCatalog::Parse(const std::string& jsonText) {
    IapCatalog catalog;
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
        bool ok = true;
        if (auto rewards = item.find("rewards"); rewards != item.end()) {
            if (!rewards->is_array()) ok = false;
            for (const auto& r : ok ? *rewards : nlohmann::json::array()) {
                std::string error;
                auto info = RewardedInfo::FromJson(r, &error);
                if (!info) {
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
        catalog.entries_[id->get<std::string>()] = std::move(entry);
    }
    return catalog;
}

const IapCatalog& IapCatalog::Default() {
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

const IapCatalog::Entry* IapCatalog::Find(const std::string& productId) const {
    auto it = entries_.find(productId);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace MyManager::Plugin::IAP
