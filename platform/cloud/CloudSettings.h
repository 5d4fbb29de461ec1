#pragma once

#include <string>

namespace platform::cloud {

// Endpoints and identifiers of the cloud and social services. Read from "data/cloud_settings.json"
// in the assets, then from "cloud_settings.json" in the data folder, whose members override.
// Nothing is sent anywhere while remoteConfigUrl is empty.
struct CloudSettings {
    // GET answers a JSON object of key -> text.
    std::string remoteConfigUrl;
    double remoteConfigTimeoutSeconds = 10;
    // How long a throttled answer (429) blocks fetches when it names no Retry-After.
    double remoteConfigThrottleSeconds = 3600;
    // Tests only: lets the fetch use http:// on 127.0.0.0/8 and [::1].
    bool allowInsecureLoopback = false;
    std::string socialAppId;
    std::string socialClientToken;

    static CloudSettings Load();
    // Overlays the members of one JSON text; bad members are logged and skipped.
    void Apply(const std::string& jsonText, const std::string& source);

    static constexpr const char* kAssetPath = "data/cloud_settings.json";
    static constexpr const char* kOverrideFile = "cloud_settings.json";
    static constexpr const char* kBadFile = "Cloud settings ignored (not a JSON object): ";
    static constexpr const char* kBadMember = "Cloud settings: member ignored: ";
};

}  // namespace platform::cloud
