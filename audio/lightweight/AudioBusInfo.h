#pragma once

#include <string>

#include "audio/output/SoundOutput.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// One bus of the bus table: its mixer group, the default output settings of its voices and the
// size of its voice pool. The public fields are its saved form.
struct AudioBusInfo {
    std::string name;
    int id = 0;
    std::string audioMixerGroup;
    bool byPassEffects = false;
    bool byPassListenerEffects = false;
    bool byPassReverbZones = false;
    float stereoPan = 0;
    float spatialBlend = 0;
    float reverbZoneMix = 1;
    float dopplerLevel = 1;
    float spread = 1;
    AudioRolloffMode audioRolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    int maxAudioSource = 1;
    int preset_AudioSource = 0;
    // All voices busy and the pool full: a new sound takes the voice busy longest.
    bool canReplace = true;

    // Authoring operation.
    void OnValueChange_Bus();
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
