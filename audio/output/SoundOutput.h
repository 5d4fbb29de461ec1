#pragma once

#include <string>

#include "audio/output/SoundClip.h"

namespace MyManager::GameElements::AudioSystem {

// The engine's distance roll-off kinds.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// One engine audio source as a voice drives it. The settings live here; a backend only sounds
// them, and hears about every change through SettingsChanged.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    SoundOutput() = default;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // A disabled source is silent and stopped.
    void SetEnabled(bool value);
    bool Enabled() const { return enabled_; }

    // A new clip stops what was playing.
    void SetClip(SoundClipPtr clip);
    const SoundClipPtr& Clip() const { return clip_; }

    // Name of the mixer group the source feeds; empty feeds the mixer's top.
    void SetOutputGroup(const std::string& group);
    const std::string& OutputGroup() const { return outputGroup_; }

    void SetLoop(bool value);
    bool Loop() const { return loop_; }
    void SetVolume(float value);
    float Volume() const { return volume_; }
    void SetPitch(float value);
    float Pitch() const { return pitch_; }

    void SetBypassEffects(bool value);
    bool BypassEffects() const { return bypassEffects_; }
    void SetBypassListenerEffects(bool value);
    bool BypassListenerEffects() const { return bypassListenerEffects_; }
    void SetBypassReverbZones(bool value);
    bool BypassReverbZones() const { return bypassReverbZones_; }

    void SetStereoPan(float value);
    float StereoPan() const { return stereoPan_; }
    void SetSpatialBlend(float value);
    float SpatialBlend() const { return spatialBlend_; }
    void SetReverbZoneMix(float value);
    float ReverbZoneMix() const { return reverbZoneMix_; }

    void SetDopplerLevel(float value);
    float DopplerLevel() const { return dopplerLevel_; }
    void SetSpread(float value);
    float Spread() const { return spread_; }
    void SetRolloffMode(AudioRolloffMode value);
    AudioRolloffMode RolloffMode() const { return rolloffMode_; }
    void SetMinDistance(float value);
    float MinDistance() const { return minDistance_; }
    void SetMaxDistance(float value);
    float MaxDistance() const { return maxDistance_; }

    // From the start; nothing without a clip whose data can play.
    virtual void Play() = 0;
    // Starts after that many seconds; the source counts as playing while it waits.
    virtual void PlayDelayed(double seconds) = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
    virtual void Stop() = 0;
    // Sounding or waiting on a delay; false while paused and once the clip has ended.
    virtual bool IsPlaying() const = 0;

  protected:
    virtual void SettingsChanged() {}
    virtual void ClipChanged() {}
    virtual void EnabledChanged() {}

  private:
    bool enabled_ = true;
    SoundClipPtr clip_;
    std::string outputGroup_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool bypassEffects_ = false;
    bool bypassListenerEffects_ = false;
    bool bypassReverbZones_ = false;
    float stereoPan_ = 0.0f;
    float spatialBlend_ = 0.0f;
    float reverbZoneMix_ = 1.0f;
    float dopplerLevel_ = 1.0f;
    float spread_ = 0.0f;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
};

}  // namespace MyManager::GameElements::AudioSystem
