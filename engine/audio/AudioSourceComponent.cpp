/*
 * Puts a device voice behind the plain fields of a scene component. Awake registers it with the
 * current AudioSystem; the play calls go through Ready, which makes the voice on first use, and
 * the system's Update pushes the fields again each frame. Either side may go first: the component
 * unregisters itself, and a dying system clears system_.
 */
#include "engine/audio/AudioSourceComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSourceComponent::~AudioSourceComponent() {
    if (system_) system_->Unregister(this);
}

void AudioSourceComponent::Awake() {
    system_ = AudioSystem::Current();
    if (system_) system_->Register(this);
}

void AudioSourceComponent::OnEnable() {
    // Awake must have run by now, since Ready refuses to play while system_ is null.
    if (playOnAwake && clip) Play();
}

void AudioSourceComponent::OnDisable() {
    if (voice_) voice_->Stop();
}

void AudioSourceComponent::OnDestroy() {
    if (voice_) voice_->Stop();
    if (system_) system_->Unregister(this);
    // Cleared so that the destructor does not unregister again and later play calls do nothing.
    system_ = nullptr;
}

bool AudioSourceComponent::Ready() {
    if (!system_) return false;
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string(kLogPlayDisabled) + gameObject().name());
        return false;
    }
    if (!clip) return false;
    // A streamed clip is read when it is first played.
    if (clip->loadType() == AudioClipAsset::LoadType::Streaming && !clip->isLoaded())
        system_->device().LoadClipData(*clip->deviceClip());
    if (!voice_) voice_ = system_->device().CreateSource();
    // The clip and settings must reach the voice before the caller starts it, as the voice plays
    // only the clip it has been given.
    PushSettings();
    return clip->isLoaded();
}

void AudioSourceComponent::PushSettings() {
    if (!voice_) return;
    std::shared_ptr<AudioClip> wanted = clip ? clip->deviceClip() : nullptr;
    // SetClip stops the voice, so it is called only on a real change; otherwise the push of each
    // frame would cut the sound off.
    if (wanted != voiceClip_) {
        voice_->SetClip(wanted);
        voiceClip_ = wanted;
    }
    // Muting sends a volume of 0 but lets the voice run on, so unmuting picks the sound up further
    // along.
    voice_->SetVolume(mute ? 0.f : volume);
    voice_->SetPitch(pitch);
    voice_->SetLoop(loop);
    voice_->SetStereoPan(panStereo);
    voice_->SetGroup(outputAudioMixerGroup);
}

void AudioSourceComponent::Play() {
    if (Ready()) voice_->Play();
}

void AudioSourceComponent::PlayDelayed(float seconds) {
    if (Ready()) voice_->PlayDelayed(seconds);
}

void AudioSourceComponent::Pause() {
    if (voice_) voice_->Pause();
}

void AudioSourceComponent::UnPause() {
    if (voice_) voice_->UnPause();
}

void AudioSourceComponent::Stop() {
    if (voice_) voice_->Stop();
}

bool AudioSourceComponent::isPlaying() const {
    return voice_ && voice_->IsPlaying();
}

bool AudioSourceComponent::isPaused() const {
    return voice_ && voice_->IsPaused();
}

float AudioSourceComponent::time() const {
    return voice_ ? static_cast<float>(voice_->Time()) : 0.f;
}

float AudioSourceComponent::effectiveGain() const {
    return voice_ ? voice_->EffectiveGain() : 0.f;
}

}  // namespace engine
