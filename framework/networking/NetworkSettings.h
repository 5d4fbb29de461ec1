#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace MyManager::Networking {

// Every endpoint and token of the network checks. Read from "data/network_settings.json" in the
// assets, then from "network_settings.json" in the data folder, whose members override.
struct NetworkSettings {
    // Tests only: lets the checks use http:// on 127.0.0.0/8 and [::1].
    bool allowInsecureLoopback = false;
    // IPv4 literals of the resolvers the connectivity check pings; the first is the initial host.
    std::vector<std::string> hosts;
    // Port of the TCP probe used where ICMP sockets are not allowed.
    uint16_t probePort = 53;
    std::string host_URL;
    // "{0}" in the URL is replaced by the token.
    std::string ipstack_URL;
    std::string ipstack_Token;
    std::string ipinfo_URL;
    std::string ipinfo_Token;
    std::string ipapi_URL;

    static NetworkSettings Load();
    // Overlays the members of one JSON text; bad members are logged and skipped.
    void Apply(const std::string& jsonText, const std::string& source);

    static constexpr const char* kAssetPath = "data/network_settings.json";
    static constexpr const char* kOverrideFile = "network_settings.json";
    static constexpr const char* kBadFile = "Network settings ignored (not a JSON object): ";
    static constexpr const char* kBadHost = "Network settings: host is not an IPv4 address: ";
    static constexpr const char* kMissing = "Network settings not found: ";
};

}  // namespace MyManager::Networking
