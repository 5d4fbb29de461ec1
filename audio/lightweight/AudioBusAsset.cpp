/*
 * Finds entries of the bus table by position, id or name, and returns null where nothing matches
 * or the table has no entry array.
 */
#include "audio/lightweight/AudioBusAsset.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

int AudioBusAsset::GetLength_AudioBusInfos() const {
    return audioBusInfos ? static_cast<int>(audioBusInfos->size()) : 0;
}

// The pointer leads into the vector itself, so adding or removing entries can leave it dangling.
AudioBusInfo* AudioBusAsset::GetAudioBusInfo_Index(int index) {
    if (index < 0 || index >= GetLength_AudioBusInfos()) return nullptr;
    return &(*audioBusInfos)[static_cast<size_t>(index)];
}

// With duplicate ids the first entry wins.
AudioBusInfo* AudioBusAsset::GetAudioBusInfo(int busId) {
    if (!audioBusInfos) return nullptr;
    for (AudioBusInfo& info : *audioBusInfos)
        if (info.id == busId) return &info;
    return nullptr;
}

AudioBusInfo* AudioBusAsset::GetAudioBusInfo(const std::string& bus) {
    if (!audioBusInfos || bus.empty()) return nullptr;
    for (AudioBusInfo& info : *audioBusInfos)
        if (info.name == bus) return &info;
    return nullptr;
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
