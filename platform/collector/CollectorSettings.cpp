/*
 * Builds the settings for one stem by reading its endpoint from the preference store and leaving
 * batch size, pauses and timeout at their defaults.
 */
#include "platform/collector/CollectorSettings.h"

#include "engine/core/PlayerPrefs.h"

namespace platform::collector {

std::string CollectorSettings::PreferenceKey(const std::string& stem) {
    return stem + "_collector_url";
}

CollectorSettings CollectorSettings::FromPreferences(const std::string& stem) {
    CollectorSettings settings;
    settings.endpoint = engine::PlayerPrefs::GetString(PreferenceKey(stem));
    return settings;
}

}  // namespace platform::collector
