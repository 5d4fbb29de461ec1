#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MyManager::Plugin::Firebase {

// Copies the activated remote values into the preference store and the remote records, and
// re-derives the user type that selects the advertising row.
class FirebaseRemoteController {
  public:
    enum class KeyType { Float, Int, String };
    // One plain key, its default and the range a remote number must lie in.
    struct Key {
        std::string key;
        KeyType type = KeyType::String;
        std::string defaultText;
        std::optional<double> min;
        std::optional<double> max;
    };
    // The plain keys in copy order, from "data/remote_config_keys.json".
    static const std::vector<Key>& Keys();

    static void Update_GameRemoteData();
    // Every plain key not yet in the preference store gets its default (a run without a fetch).
    static void Update_GameRemoteDefaults();

    static void UpdateRemoteFloat(const Key& key);
    static void UpdateRemoteInt(const Key& key);
    static void UpdateRemoteString(const Key& key);

    // Numbers as remote texts carry them, whatever the process locale says.
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // The user type after the retention step: 5 to 9 by whole days since the first open;
    // 0 to 2 days keep the type, and purchaser (4) and "RAT" (11) types are never replaced.
    static int32_t ClassifyRetention(int32_t type, int64_t retentionTicks);

    static constexpr const char* kKeysAsset = "data/remote_config_keys.json";
    static constexpr const char* kRemoteData = "Firebase_Remote_Data";
    static constexpr const char* kAdConfig = "Progression_AdConfig";
    static constexpr const char* kBadKeys = "Remote key table unreadable: ";
    static constexpr const char* kNotANumber = "Remote value is not a number, kept the stored one: ";
    static constexpr const char* kOutOfRange = "Remote value out of range, kept the stored one: ";
};

}  // namespace MyManager::Plugin::Firebase
