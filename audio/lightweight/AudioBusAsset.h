#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/lightweight/AudioBusInfo.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// The bus table. An entry's position is its bus's position in the facade's bus list.
class AudioBusAsset {
  public:
    // Missing when the table was saved without an entry array.
    std::optional<std::vector<AudioBusInfo>> audioBusInfos;

    int GetLength_AudioBusInfos() const;
    AudioBusInfo* GetAudioBusInfo_Index(int index);
    AudioBusInfo* GetAudioBusInfo(int busId);
    AudioBusInfo* GetAudioBusInfo(const std::string& bus);
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
