#pragma once

#include "audio/lightweight/AudioSoundIdentify.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// Placeholder of the sound library's facade: Play accepts a sound and does nothing yet.
// The audio issue completes it (buses, voices, fades).
class AudioLightweightManager {
  public:
    static AudioLightweightManager* Instance();
    void Play(const AudioSoundIdentify& sound);
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
