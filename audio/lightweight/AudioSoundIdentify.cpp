/*
 * Builds identifies whose ids are the hashes of their names, and refreshes an id after its name
 * was edited.
 */
#include "audio/lightweight/AudioSoundIdentify.h"

#include <utility>

#include "audio/lightweight/AudioNameHash.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

AudioSoundIdentify AudioSoundIdentify::FromNames(std::string assetName, std::string soundName) {
    AudioSoundIdentify id;
    id.assetName = std::move(assetName);
    id.soundName = std::move(soundName);
    // The names must be in place before this, as each id is computed from the member and not from
    // the parameter, which has been moved from.
    id.OnValueChange_Asset();
    id.OnValueChange_Sound();
    return id;
}

engine::Color AudioSoundIdentify::EditColor() const {
    return edit ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color::White();
}

void AudioSoundIdentify::OnValueChange_Asset() {
    assetId = AudioNameHash::Compute(assetName);
}

void AudioSoundIdentify::OnValueChange_Sound() {
    soundId = AudioNameHash::Compute(soundName);
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
