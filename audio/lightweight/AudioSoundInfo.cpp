/*
 * Refreshes the hashed ids of a sound entry and picks its colour for editing.
 */
#include "audio/lightweight/AudioSoundInfo.h"

#include "audio/lightweight/AudioNameHash.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

engine::Color AudioSoundInfo::EditColor() const {
    return edit ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color::White();
}

// Call this after each change of busName; nothing else here renews busId.
void AudioSoundInfo::OnValueChange_Bus() {
    busId = AudioNameHash::Compute(busName);
}

void AudioSoundInfo::OnValueChange_Name() {
    soundId = AudioNameHash::Compute(soundName);
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
