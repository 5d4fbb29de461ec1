#pragma once

#include <string>
#include <vector>

#include "audio/mixer/AudioMixerGroupType.h"
#include "audio/output/SoundMixer.h"
#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"

namespace MyManager::GameElements::AudioSystem::MixerSystem {

// Sets, reads and fades the volume of the mixer's groups. Volumes are linear 0..1 here and
// decibels at the mixer.
class AudioMixerManager : public SingletonAbstract<AudioMixerManager> {
  public:
    // Editor-set; the current sound engine's mixer when left empty.
    SoundMixer* audioMixer = nullptr;

    void LateStart() override {}
    void Start() override;

    void Set_Volume(AudioMixerGroupType type, float volume);
    float Get_Volume(AudioMixerGroupType type) const;
    void Mute_Volume(AudioMixerGroupType type) { Set_Volume(type, 0); }
    void Clear_Volume(AudioMixerGroupType type);

    void FadeTo(AudioMixerGroupType type, float volume, float duration, bool unscaleTime);
    void FadeIn(AudioMixerGroupType type, float duration, bool unscaleTime);
    void FadeOut(AudioMixerGroupType type, float duration, bool unscaleTime);
    void StopFade(AudioMixerGroupType type);

    static std::string ParameterName(AudioMixerGroupType type) {
        return AudioMixerGroupName(type) + "_Volume";
    }

  protected:
    void LateAwake() override;

  private:
    SoundMixer* Mixer() const;
    void StartFade(AudioMixerGroupType type, float start, float target, float duration, bool unscaleTime);
    engine::Task<void> IEFade(AudioMixerGroupType type, float start, float target, float duration,
                              bool unscaleTime);
    // Routine id per group; 0 when none runs.
    std::vector<int> ieFades;
};

}  // namespace MyManager::GameElements::AudioSystem::MixerSystem
