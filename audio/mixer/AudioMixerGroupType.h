#pragma once

#include <string>

namespace MyManager::GameElements::AudioSystem::MixerSystem {

// The mixer's groups; each exposes its volume as "<group>_Volume" in decibels.
enum class AudioMixerGroupType { Master = 0, BGM = 1, Ambient = 2, SFX = 3, UI = 4, Voice = 5 };

inline constexpr int kAudioMixerGroupCount = 6;

// "Master", "BGM", ...; empty for a value outside the enumeration.
std::string AudioMixerGroupName(AudioMixerGroupType type);

}  // namespace MyManager::GameElements::AudioSystem::MixerSystem
