#include "audio/lightweight/AudioLightweightManager.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

AudioLightweightManager* AudioLightweightManager::Instance() {
    static AudioLightweightManager instance;
    return &instance;
}

void AudioLightweightManager::Play(const AudioSoundIdentify& /*sound*/) {}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
