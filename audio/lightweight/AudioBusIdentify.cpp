/*
 * Makes a bus identifier from a name and derives its id by hashing that name.
 */
#include "audio/lightweight/AudioBusIdentify.h"

#include <utility>

#include "audio/lightweight/AudioNameHash.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

AudioBusIdentify AudioBusIdentify::FromName(std::string busName) {
    AudioBusIdentify id;
    id.busName = std::move(busName);
    // The hash reads busName, so the name has to be stored first.
    id.OnValueChange_Bus();
    return id;
}

void AudioBusIdentify::OnValueChange_Bus() {
    busId = AudioNameHash::Compute(busName);
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
