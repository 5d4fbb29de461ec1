/*
 * Forwards to the settings record's own accessor, so this class keeps no second pointer.
 */
#include "framework/settings/audio/AudioSettingData.h"

#include "framework/settings/GameSettingData.h"

namespace MyManager::GameSetting::AudioSetting {

AudioSettingData* AudioSettingData::Instance() {
    return GameSettingData::AudioSettingData();
}

}  // namespace MyManager::GameSetting::AudioSetting
