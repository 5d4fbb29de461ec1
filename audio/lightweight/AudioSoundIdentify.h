#pragma once

#include <string>

#include "engine/math/Color.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// Names one sound of one sound table, the way components keep it in their fields.
struct AudioSoundIdentify {
    std::string assetName;
    int assetId = 0;
    std::string soundName;
    int soundId = 0;
    bool edit = false;  // authoring state only

    AudioSoundIdentify() = default;
    AudioSoundIdentify(int assetId, int soundId) : assetId(assetId), soundId(soundId) {}
    // The identify of a sound by its table's and its own name, ids computed from the names.
    static AudioSoundIdentify FromNames(std::string assetName, std::string soundName);

    const std::string& AssetName() const { return assetName; }
    int AssetId() const { return assetId; }
    const std::string& SoundName() const { return soundName; }
    int SoundId() const { return soundId; }

    // Authoring operations.
    void Edit() { edit = !edit; }
    engine::Color EditColor() const;
    void StartEdit() { edit = false; }
    void OnValueChange_Asset();
    void OnValueChange_Sound();
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
