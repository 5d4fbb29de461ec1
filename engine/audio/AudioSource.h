#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class MixerGroup;
struct AudioHub;

// One voice: plays a clip, at once or after a delay, with volume, pitch (changeable while it
// plays), loop and a mixer group. The play state lives here; the backend only sounds it.
// Time moves with the device's Update: a delay counts down, a clip that ends stops.
class AudioSource {
  public:
    virtual ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // A new clip stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    // From the start, also when already playing or paused; nothing without a loaded clip.
    void Play();
    // Starts after that many seconds of device updates; 0 or less plays at once.
    void PlayDelayed(double seconds);
    // Holds the position (or what is left of a delay).
    void Pause();
    void UnPause();
    void Stop();

    // True from Play (or PlayDelayed) until Stop or the clip's end, also while the delay runs
    // and while the listener is paused; false while paused.
    bool IsPlaying() const { return phase_ == Phase::Waiting || phase_ == Phase::Playing; }
    // Waiting on a PlayDelayed delay.
    bool IsWaiting() const { return phase_ == Phase::Waiting || (phase_ == Phase::Paused && pausedWaiting_); }
    bool IsPaused() const { return phase_ == Phase::Paused; }
    // Playback position in seconds of the clip; 0 while stopped or waiting.
    double Time() const;

    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    // Linear, 0..1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Playback speed (1 = as recorded); 0 or more.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    // -1 left .. 1 right.
    void SetStereoPan(float pan);
    float StereoPan() const { return pan_; }
    // Nothing routes to no group (full gain). The group must belong to this source's device.
    void SetGroup(MixerGroup* group);
    MixerGroup* Group() const { return group_; }

    // Volume x mixer group gain (with its parents) x listener volume.
    float EffectiveGain() const;

  protected:
    explicit AudioSource(std::shared_ptr<AudioHub> hub);

    // Volume x group gain, without the listener.
    float MixGain() const;
    bool ListenerPaused() const;

    // The backend's part. StartVoice begins the current clip from its start; AdvanceVoice moves
    // it on by dt seconds of real time and says whether a clip that does not loop has ended.
    virtual void StartVoice() = 0;
    virtual void PauseVoice() = 0;
    virtual void ResumeVoice() = 0;
    virtual void StopVoice() = 0;
    virtual bool AdvanceVoice(double dt) = 0;
    virtual double VoicePosition() const = 0;
    // The clip was changed (the voice is stopped then).
    virtual void ClipChanged() {}
    // Volume, pitch, loop, pan, group or listener changed.
    virtual void SettingsChanged() {}

  private:
    friend class AudioDevice;
    enum class Phase { Stopped, Waiting, Playing, Paused };

    void Advance(double dt);
    void ListenerPauseChanged(bool paused);
    void Begin(double carryOver);

    std::shared_ptr<AudioHub> hub_;
    std::shared_ptr<AudioClip> clip_;
    Phase phase_ = Phase::Stopped;
    bool pausedWaiting_ = false;
    double delayLeft_ = 0;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float pan_ = 0.0f;
    MixerGroup* group_ = nullptr;
};

}  // namespace engine
