/*
 * Loads the advertising ids by fetching a JSON resource as text and parsing it into a fresh
 * object, which replaces the target only when the text holds a JSON object.
 */
#include "monetisation/ads/AdUnitIds.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Orvane::MonetSystem {

bool AdUnitIds::Parse(const std::string& jsonText) {
    nlohmann::json object = engine::JsonReader::Parse<nlohmann::json>(jsonText);
    if (object.is_discarded() || !object.is_object()) return false;
    AdUnitIds next;
    const std::pair<const char*, std::string*> fields[] = {{"app_id", &next.app_id},
                                                           {"ad_id_interstitial", &next.ad_id_interstitial},
                                                           {"ad_id_rewarded", &next.ad_id_rewarded},
                                                           {"ad_id_banner", &next.ad_id_banner}};
    for (const auto& [key, out] : fields) {
        auto it = object.find(key);
        // A value that is not a string counts like an absent key: the field stays empty and the
        // warning below names it.
        if (it != object.end() && it->is_string()) *out = it->get<std::string>();
        if (out->empty()) engine::Log::Warning(std::string(kMissing) + key);
    }
    *this = next;
    return true;
}

AdUnitIds AdUnitIds::Load() {
    AdUnitIds ids;
    auto text = engine::Resources::LoadText(kFile);
    // Without text Parse is not called; after either failure the ids are returned as constructed.
    if (!text || !ids.Parse(*text)) engine::Log::Error(std::string(kUnreadable) + kFile);
    return ids;
}

}  // namespace Orvane::MonetSystem
