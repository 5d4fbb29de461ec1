/*
 * Builds the settings in layers: defaults, then the asset file, then the file in the data folder.
 * Each layer goes through Apply, which hands members one by one to a helper that changes a field
 * only when the new value is usable.
 */
#include "platform/cloud/CloudSettings.h"
#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace platform::cloud {
namespace {
using Json = nlohmann::json;

template <class T>
void Take(const Json& object, const char* name, T& field, const std::string& source) {
    auto it = object.find(name);
    // An absent member keeps what an earlier layer set.
    if (it == object.end()) return;
    try {
        // Converted into a local first, so a wrong type throws before the field is touched.
        T value = it->get<T>();
        if constexpr (std::is_same_v<T, double>) {
            // Written as a negation so that NaN is refused along with zero and negatives. With 10
            // from the assets and -5 in the override, the -5 is logged and 10 stays.
            if (!(value > 0)) throw std::out_of_range("not positive");
        }
        field = value;
    } catch (const std::exception&) {
        engine::Log::Warning(std::string(CloudSettings::kBadMember) + name + " (" + source + ")");
    }
}
}  // namespace

void CloudSettings::Apply(const std::string& jsonText, const std::string& source) {
    Json object = engine::JsonReader::Parse<Json>(jsonText);
    if (object.is_discarded() || !object.is_object()) {
        engine::Log::Warning(std::string(kBadFile) + source);
        return;
    }
    // Each member is handled on its own, so a bad one does not stop those after it.
    Take(object, "remoteConfigUrl", remoteConfigUrl, source);
    Take(object, "remoteConfigTimeoutSeconds", remoteConfigTimeoutSeconds, source);
    Take(object, "remoteConfigThrottleSeconds", remoteConfigThrottleSeconds, source);
    Take(object, "allowInsecureLoopback", allowInsecureLoopback, source);
    Take(object, "socialAppId", socialAppId, source);
    Take(object, "socialClientToken", socialClientToken, source);
}

CloudSettings CloudSettings::Load() {
    CloudSettings settings;
    // Must come before the override, since the later Apply wins. Either file may be absent; with
    // neither, the defaults are returned.
    if (auto text = engine::Resources::LoadText(kAssetPath)) settings.Apply(*text, kAssetPath);
    const std::string local = engine::Files::DataDir() + "/" + kOverrideFile;
    if (engine::Files::Exists(local))
        if (auto text = engine::Files::ReadAll(local)) settings.Apply(*text, kOverrideFile);
    return settings;
}

}  // namespace platform::cloud
