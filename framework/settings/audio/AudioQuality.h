/*
 * Sound quality choices; a new sound settings record starts at Default.
 */
#pragma once

namespace MyManager::GameSetting::AudioSetting {

enum class AudioQuality { Default = 0, Low = 1, Medium = 2, High = 3 };

}  // namespace MyManager::GameSetting::AudioSetting
