#pragma once

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// Names a sound: the table by assetId, the entry by soundId.
struct AudioSoundIdentify {
    int assetId = 0;
    int soundId = 0;
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
