#pragma once

#include <memory>

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource;
class AudioSystem;
class MixerGroup;

// A scene object's audio source: a clip with volume, pitch (changeable while it plays), loop,
// an output mixer group, and the pan and distance settings a sound entry may carry. Settings
// are plain fields; the audio system hands them to the device every frame and at each play.
// Disabling the component stops its sound.
class AudioSourceComponent : public Component {
  public:
    enum class RolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

    static constexpr std::string_view kLogPlayDisabled = "Audio: play on a disabled audio source ";

    std::shared_ptr<AudioClipAsset> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    MixerGroup* outputAudioMixerGroup = nullptr;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float panStereo = 0;
    float spatialBlend = 0;
    float reverbZoneMix = 1;
    float dopplerLevel = 1;
    float spread = 0;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    ~AudioSourceComponent() override;

    void Play();
    void PlayDelayed(float seconds);
    void Pause();
    void UnPause();
    void Stop();
    // From Play (or PlayDelayed, delay included) until Stop or the clip's end; false while paused.
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the clip.
    float time() const;
    // Volume x mixer groups x listener, as the device plays it (0 before the first play).
    float effectiveGain() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AudioSystem;
    bool Ready();
    void PushSettings();

    AudioSystem* system_ = nullptr;
    std::unique_ptr<AudioSource> voice_;
    std::shared_ptr<AudioClip> voiceClip_;
};

}  // namespace engine
