/*
 * Builds the settings in layers: defaults, then the packaged asset, then an optional file in the
 * data folder. Load calls Apply once per text found, and Apply changes the object in place, so the
 * later text wins.
 */
#include "framework/networking/NetworkSettings.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/data/JsonFieldReader.h"
#include "platform/net/Ping.h"

namespace MyManager::Networking {
using DataSystem::JsonFieldReader;

NetworkSettings NetworkSettings::Load() {
    NetworkSettings settings;
    if (auto text = engine::Resources::LoadText(kAssetPath))
        settings.Apply(*text, kAssetPath);
    else
        engine::Log::Warning(std::string(kMissing) + kAssetPath);
    const std::string local = engine::Files::DataDir() + "/" + kOverrideFile;
    // A missing override is normal and stays silent, unlike a missing asset, which is logged.
    if (engine::Files::Exists(local)) {
        std::string error;
        if (auto text = engine::Files::ReadAll(local, &error))
            settings.Apply(*text, local);
        else
            engine::Log::Warning(std::string(kBadFile) + error);
    }
    return settings;
}

void NetworkSettings::Apply(const std::string& jsonText, const std::string& source) {
    auto json = engine::JsonReader::Parse<nlohmann::ordered_json>(jsonText);
    // Text that is not a JSON object is dropped whole, leaving the earlier layer as it was.
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning(std::string(kBadFile) + source);
        return;
    }
    JsonFieldReader r(json, JsonFieldReader::Mode::Lenient, "network_settings");
    r.Read("allowInsecureLoopback", allowInsecureLoopback);
    // Read into a wider type so that the range test sees the real number: 70000 cast straight to
    // uint16_t would become 4464.
    int32_t port = probePort;
    r.Read("probePort", port);
    if (port > 0 && port < 65536) probePort = static_cast<uint16_t>(port);
    if (const auto* list = r.Find("hosts"); list && list->is_array()) {
        std::vector<std::string> valid;
        for (const auto& item : *list) {
            // The dump of a non-string item serves only the warning below.
            std::string host = item.is_string() ? item.get<std::string>() : item.dump();
            if (item.is_string() && platform::Ping::IsIpv4Literal(host))
                valid.push_back(host);
            else
                engine::Log::Warning(std::string(kBadHost) + host.substr(0, 64));
        }
        // The list replaces the earlier one and is not merged with it.
        hosts = std::move(valid);
    }
    r.Read("host_URL", host_URL);
    r.Read("ipstack_URL", ipstack_URL);
    r.Read("ipstack_Token", ipstack_Token);
    r.Read("ipinfo_URL", ipinfo_URL);
    r.Read("ipinfo_Token", ipinfo_Token);
    r.Read("ipapi_URL", ipapi_URL);
}

}  // namespace MyManager::Networking
