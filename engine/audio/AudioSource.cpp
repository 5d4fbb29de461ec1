/*
 * Runs the play state of a source and calls the backend's voice hooks as it changes. Advance
 * drives it: a delay counts down while Waiting, Begin starts the voice, and an AdvanceVoice that
 * reports the end leads to Stop. A listener pause halts the voice but leaves the phase alone, so
 * it and the source's own Pause stay independent.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioHub.h"
#include "engine/audio/MixerGroup.h"

namespace engine {

AudioSource::AudioSource(std::shared_ptr<AudioHub> hub) : hub_(std::move(hub)) {
    hub_->sources.push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(hub_->sources, this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Stopping first means the voice is halted while clip_ still holds the clip it was playing.
    Stop();
    clip_ = std::move(clip);
    ClipChanged();
}

void AudioSource::Play() {
    if (!clip_ || !clip_->IsLoaded()) return;
    Stop();
    Begin(0);
}

void AudioSource::PlayDelayed(double seconds) {
    if (!(seconds > 0)) {
        Play();
        return;
    }
    if (!clip_ || !clip_->IsLoaded()) return;
    Stop();
    phase_ = Phase::Waiting;
    delayLeft_ = seconds;
}

void AudioSource::Begin(double carryOver) {
    phase_ = Phase::Playing;
    // The voice is started even under a paused listener and held at once, so that
    // ListenerPauseChanged later has a voice to resume.
    StartVoice();
    if (ListenerPaused()) {
        PauseVoice();
        return;
    }
    // The part of the update that came after the delay ran out already counts as playing.
    if (carryOver > 0 && AdvanceVoice(carryOver)) Stop();
}

void AudioSource::Pause() {
    if (phase_ == Phase::Playing) {
        PauseVoice();
        phase_ = Phase::Paused;
        pausedWaiting_ = false;
    } else if (phase_ == Phase::Waiting) {
        phase_ = Phase::Paused;
        pausedWaiting_ = true;
    }
}

void AudioSource::UnPause() {
    if (phase_ != Phase::Paused) return;
    if (pausedWaiting_) {
        phase_ = Phase::Waiting;
        pausedWaiting_ = false;
        return;
    }
    phase_ = Phase::Playing;
    // Under a paused listener only the phase changes; ListenerPauseChanged resumes the voice when
    // that pause ends.
    if (!ListenerPaused()) ResumeVoice();
}

void AudioSource::Stop() {
    // A source paused during its delay has not started a voice, so there is none to stop.
    const bool sounding = phase_ == Phase::Playing || (phase_ == Phase::Paused && !pausedWaiting_);
    if (sounding) StopVoice();
    phase_ = Phase::Stopped;
    pausedWaiting_ = false;
    delayLeft_ = 0;
}

double AudioSource::Time() const {
    const bool sounding = phase_ == Phase::Playing || (phase_ == Phase::Paused && !pausedWaiting_);
    return sounding ? VoicePosition() : 0.0;
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    SettingsChanged();
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let a NaN through, as its comparisons with NaN are false; the old volume is
    // kept instead.
    if (std::isnan(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SettingsChanged();
}

void AudioSource::SetPitch(float pitch) {
    if (std::isnan(pitch)) return;
    pitch_ = std::max(pitch, 0.0f);
    SettingsChanged();
}

void AudioSource::SetStereoPan(float pan) {
    if (std::isnan(pan)) return;
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    SettingsChanged();
}

void AudioSource::SetGroup(MixerGroup* group) {
    // A group of another device's mixer could die before this source.
    if (group && hub_->mixer.FindGroup(group->Name()) != group) return;
    group_ = group;
    SettingsChanged();
}

float AudioSource::MixGain() const {
    return volume_ * (group_ ? group_->Gain() : 1.0f);
}

float AudioSource::EffectiveGain() const {
    return MixGain() * hub_->listenerVolume;
}

bool AudioSource::ListenerPaused() const {
    return hub_->listenerPaused;
}

void AudioSource::Advance(double dt) {
    // The negated test turns away NaN as well as zero and negative steps.
    if (ListenerPaused() || !(dt > 0)) return;
    if (phase_ == Phase::Waiting) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // With 0.010 s of delay left and a dt of 0.016, delayLeft_ becomes -0.006 and the voice is
        // moved 0.006 s into the clip at once.
        const double carryOver = -delayLeft_;
        delayLeft_ = 0;
        Begin(carryOver);
        return;
    }
    if (phase_ == Phase::Playing && AdvanceVoice(dt)) Stop();
}

void AudioSource::ListenerPauseChanged(bool paused) {
    if (phase_ != Phase::Playing) return;
    if (paused) {
        PauseVoice();
    } else {
        ResumeVoice();
    }
}

}  // namespace engine
