/*
 * Derives a bus entry's id from its name by the hash that AudioBusIdentify uses.
 */
#include "audio/lightweight/AudioBusInfo.h"

#include "audio/lightweight/AudioNameHash.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

void AudioBusInfo::OnValueChange_Bus() {
    id = AudioNameHash::Compute(name);
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
