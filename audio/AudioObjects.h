/*
 * Carries plain pointers to the audio managers, whose classes are only forward declared, so
 * including it pulls in none of their headers.
 */
#pragma once

namespace MyManager::GameSetting::AudioSetting {
class AudioSettingManager;
}
namespace MyManager::GameElements::AudioSystem::MixerSystem {
class AudioMixerManager;
}
namespace MyManager::GameElements::AudioSystem::LightweightSystem {
class AudioLightweightManager;
}

namespace MyManager::GameElements::AudioSystem {

class AudioManager;

// The audio managers a scene builder made.
struct AudioObjects {
    GameSetting::AudioSetting::AudioSettingManager* audioSettingManager = nullptr;
    MixerSystem::AudioMixerManager* audioMixerManager = nullptr;
    AudioManager* audioManager = nullptr;
    // Stays null after BuildPersistent; Build fills it with the scene's library.
    LightweightSystem::AudioLightweightManager* audioLightweightManager = nullptr;
};

}  // namespace MyManager::GameElements::AudioSystem
