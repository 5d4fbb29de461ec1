/*
 * Passes each mixer parameter call straight to the engine's mixer and returns its result, keeping
 * no values of its own. The mixer is held by reference, so it must outlive this wrapper.
 */
#pragma once

#include "audio/output/SoundMixer.h"
#include "engine/audio/AudioMixer.h"

namespace MyManager::GameElements::AudioSystem {

// The audio device's mixer.
class DeviceSoundMixer : public SoundMixer {
  public:
    explicit DeviceSoundMixer(engine::AudioMixer& mixer) : mixer_(mixer) {}
    bool SetFloat(const std::string& parameter, float decibels) override {
        return mixer_.SetFloat(parameter, decibels);
    }
    bool GetFloat(const std::string& parameter, float& decibels) const override {
        return mixer_.GetFloat(parameter, decibels);
    }
    bool ClearFloat(const std::string& parameter) override { return mixer_.ClearFloat(parameter); }

  private:
    engine::AudioMixer& mixer_;
};

}  // namespace MyManager::GameElements::AudioSystem
