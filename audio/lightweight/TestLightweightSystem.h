#pragma once

#include <memory>

#include "audio/lightweight/AudioSoundAsset.h"
#include "audio/lightweight/AudioSoundIdentify.h"
#include "engine/core/Component.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// Sound test scene: registers a table, plays a background sound, and drives one sound from buttons.
class TestLightweightSystem : public engine::Component {
  public:
    // Editor-set.
    std::shared_ptr<AudioSoundAsset> testAsset;
    AudioSoundIdentify bgAudio;
    AudioSoundIdentify buttonAudio;

    void Start() override;
    void OnDestroy() override;

    void PlayAudio();
    void PauseAudio();
    void ResumeAudio();
    void StopAudio();
    void LockAudio();
    void UnlockAudio();
    void CrossAudio();
    void FadeInAudio();
    void FadeOutAudio();
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
