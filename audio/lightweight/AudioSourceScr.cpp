/*
 * Runs one voice: it configures a sound output from its bus or from a sound entry, starts a clip,
 * and watches for its end so that the voice can go back to the bus. Calls that start a sound share
 * one order: CanPlay, StopFade, set-up, PlayAudioSource, then StartFade if there is a fade. Two
 * coroutines run alongside, TPlaying for the end of the sound and TFade for the volume, with their
 * ids in tPlaying and tFade. The flags isFree, isLock, isPlaying and isPausing hold the state, and
 * OnUsing and OnFree report changes to the bus.
 */
#include "audio/lightweight/AudioSourceScr.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "audio/lightweight/AudioBusScr.h"
#include "audio/lightweight/AudioLightweightManager.h"
#include "audio/output/SoundEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

AudioSourceScr::AudioSourceScr() = default;
AudioSourceScr::~AudioSourceScr() = default;

// The voice owns the output, and an earlier one is destroyed here. Give it before Initialized:
// set-up clears the override flags even without an output, so a later one would not receive the
// bus's values from that set-up.
void AudioSourceScr::SetOutput(std::unique_ptr<SoundOutput> output) {
    audioSource = std::move(output);
}

void AudioSourceScr::Initialized(int newIndex, AudioBusScr* bus) {
    index = newIndex;
    audioBusScr = bus;
    // Marks all four groups as changed, which forces the set-up below to write every bus setting
    // once.
    isOverrideOutput = isOverrideByPass = isOverrideMode = isOverride3D = true;
    char name[32];
    // Index 3 gives "Audio Source 03"; even the longest int fits in the 32 characters.
    std::snprintf(name, sizeof name, "Audio Source %02d", newIndex);
    gameObject().SetName(name);
    SetupAudioSource();
    if (audioSource) audioSource->SetEnabled(false);
    isLock = false;
    isFree = true;
    isPlaying = false;
    isPausing = false;
}

SoundOutput* AudioSourceScr::AudioSource() {
    // The caller may change any setting through the returned pointer, so all groups are marked and
    // the next set-up puts back those that its entry does not override.
    isOverrideOutput = isOverrideByPass = isOverrideMode = isOverride3D = true;
    return audioSource.get();
}

bool AudioSourceScr::CanPlay(AudioSoundInfo* info) const {
    return AudioLightweightManager::CanPlayAudioClip(info);
}

bool AudioSourceScr::CanPlay(const SoundClipPtr& clip) const {
    return AudioLightweightManager::CanPlayAudioClip(clip);
}

// --- set-up

void AudioSourceScr::RestoreOutput() {
    const AudioBusInfo* bus = audioBusScr ? audioBusScr->GetAudioBusInfo() : nullptr;
    if (audioSource && bus) audioSource->SetOutputGroup(bus->audioMixerGroup);
    isOverrideOutput = false;
}

void AudioSourceScr::RestoreByPass() {
    const AudioBusInfo* bus = audioBusScr ? audioBusScr->GetAudioBusInfo() : nullptr;
    if (audioSource && bus) {
        audioSource->SetBypassEffects(bus->byPassEffects);
        audioSource->SetBypassListenerEffects(bus->byPassListenerEffects);
        audioSource->SetBypassReverbZones(bus->byPassReverbZones);
    }
    isOverrideByPass = false;
}

void AudioSourceScr::RestoreMode() {
    const AudioBusInfo* bus = audioBusScr ? audioBusScr->GetAudioBusInfo() : nullptr;
    if (audioSource && bus) {
        audioSource->SetStereoPan(bus->stereoPan);
        audioSource->SetSpatialBlend(bus->spatialBlend);
        audioSource->SetReverbZoneMix(bus->reverbZoneMix);
    }
    isOverrideMode = false;
}

void AudioSourceScr::Restore3D() {
    const AudioBusInfo* bus = audioBusScr ? audioBusScr->GetAudioBusInfo() : nullptr;
    if (audioSource && bus) {
        audioSource->SetDopplerLevel(bus->dopplerLevel);
        audioSource->SetSpread(bus->spread);
        audioSource->SetRolloffMode(bus->audioRolloffMode);
        audioSource->SetMinDistance(bus->minDistance);
        audioSource->SetMaxDistance(bus->maxDistance);
    }
    isOverride3D = false;
}

void AudioSourceScr::ResetEase() {
    // Unset stands for a custom curve, so this also drops a curve; with Linear there is nothing to
    // clear.
    if (ease == engine::Ease::Linear) return;
    easeCurve = {};
    ease = engine::Ease::Linear;
}

// Each of the four groups follows one rule: an overriding entry writes its values and sets the
// flag, and any other entry restores the bus's values only if the flag is set. If one entry pans
// and the next does not, the second restores the bus's pan and a third such entry writes nothing.
void AudioSourceScr::SetupAudioSource(const AudioSoundInfo* info) {
    if (!info) {
        SetupAudioSource();
        return;
    }
    if (info->overrideOutput) {
        if (audioSource) audioSource->SetOutputGroup(info->audioMixerGroup);
        isOverrideOutput = true;
    } else if (isOverrideOutput) {
        RestoreOutput();
    }
    if (info->overrideByPass) {
        if (audioSource) {
            audioSource->SetBypassEffects(info->byPassEffects);
            audioSource->SetBypassListenerEffects(info->byPassListenerEffects);
            audioSource->SetBypassReverbZones(info->byPassReverbZones);
        }
        isOverrideByPass = true;
    } else if (isOverrideByPass) {
        RestoreByPass();
    }
    if (info->overrideMode) {
        if (audioSource) {
            audioSource->SetStereoPan(info->stereoPan);
            audioSource->SetSpatialBlend(info->spatialBlend);
            audioSource->SetReverbZoneMix(info->reverbZoneMix);
        }
        isOverrideMode = true;
    } else if (isOverrideMode) {
        RestoreMode();
    }
    if (info->override3D) {
        if (audioSource) {
            audioSource->SetDopplerLevel(info->dopplerLevel);
            audioSource->SetSpread(info->spread);
            audioSource->SetRolloffMode(info->audioRolloffMode);
            audioSource->SetMinDistance(info->minDistance);
            audioSource->SetMaxDistance(info->maxDistance);
        }
        isOverride3D = true;
    } else if (isOverride3D) {
        Restore3D();
    }
    // An ease chosen before the start of a sound is lost here. One set after the call still works,
    // because TFade asks Eased at every step.
    ResetEase();
}

// Has the effect of an entry that overrides nothing; used for bare clips and for released voices.
void AudioSourceScr::SetupAudioSource() {
    if (isOverrideOutput) RestoreOutput();
    if (isOverrideByPass) RestoreByPass();
    if (isOverrideMode) RestoreMode();
    if (isOverride3D) Restore3D();
    ResetEase();
}

// --- starting a sound

void AudioSourceScr::PlayAudioSource(const AudioSoundInfo& info) {
    // CanPlay has already refused an entry whose clip list is empty.
    SoundClipPtr clip = info.audioClip;
    // Without any clips in the list the single audioClip stays chosen. The draw is used as an
    // index, so four clips need 0 to 3.
    if (info.randomizeClip && !info.audioClips.empty()) {
        const int k = engine::Random::Range(0, static_cast<int>(info.audioClips.size()));
        clip = info.audioClips[static_cast<size_t>(k)];
    }
    // In each range x is the lower limit and y the upper; the value is drawn once per start and
    // then stays fixed for that sound.
    const float volume =
        info.randomizeVolume ? engine::Random::Range(info.volumeRange.x, info.volumeRange.y) : info.volume;
    const float pitch =
        info.randomizePitch ? engine::Random::Range(info.pitchRange.x, info.pitchRange.y) : info.pitch;
    const float delay =
        info.randomizeDelay ? engine::Random::Range(info.delayRange.x, info.delayRange.y) : info.delay;
    StartSound(clip, volume, pitch, info.loop, delay);
}

void AudioSourceScr::PlayAudioSource(const SoundClipPtr& clip, float volume, float pitch, bool loop,
                                     float delay) {
    StartSound(clip, volume, pitch, loop, delay);
}

void AudioSourceScr::StartSound(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay) {
    if (audioSource) {
        // A voice can be reused while it still sounds; the old clip is stopped before its settings
        // are replaced.
        if (isPlaying || isPausing) audioSource->Stop();
        audioSource->SetClip(clip);
        audioSource->SetLoop(loop);
        audioSource->SetVolume(volume);
        audioSource->SetPitch(pitch);
        audioSource->SetEnabled(true);
        if (delay > 0)
            audioSource->PlayDelayed(delay);
        else
            audioSource->Play();
    }
    // Remembers the starting volume as the goal of a later FadeIn. A sound started at 0.8 and then
    // faded to 0.2 rises from 0 to 0.8 again, since fades do not change this field.
    fade_DefaultVolume = volume;
    // The flags come before OnUsing, so the bus sees the voice as taken, and before StartWatch,
    // whose routine would end at once on a free voice.
    isFree = false;
    isPlaying = true;
    isPausing = false;
    OnUsing();
    StartWatch();
}

bool AudioSourceScr::Play(AudioSoundInfo* info) {
    // The test comes first, so a refused entry leaves the current sound and its fade untouched.
    // The dereference below counts on a null entry being refused here.
    if (!CanPlay(info)) return false;
    // A fade of the sound this voice played before must not reach the new one.
    StopFade();
    SetupAudioSource(info);
    PlayAudioSource(*info);
    return true;
}

bool AudioSourceScr::Play(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay) {
    if (!CanPlay(clip)) return false;
    StopFade();
    SetupAudioSource();
    PlayAudioSource(clip, volume, pitch, loop, delay);
    return true;
}

// --- the watch

void AudioSourceScr::StartWatch() {
    // One watch per sound: an older one could take a delayed new sound for an ended one.
    StopWatch();
    tPlaying = StartCoroutine(TPlaying());
}

void AudioSourceScr::StopWatch() {
    if (tPlaying == 0) return;
    // The id is cleared before the routine is cancelled, so it never names a routine that is
    // already gone.
    StopCoroutine(std::exchange(tPlaying, 0));
}

engine::Task<void> AudioSourceScr::TPlaying() {
    // The engine source reports a delayed sound as playing, so the test can start at once.
    while (!isFree) {
        // Any one of these counts as the end: the voice was stopped, it has no output, or the
        // output has fallen silent.
        const bool ended = !isPlaying || !audioSource || !audioSource->IsPlaying();
        const SoundEngine* engine = SoundEngine::Current();
        const bool globalPause = engine && engine->IsPaused();
        // A paused voice or a paused engine may be silent without being finished, so neither may
        // free the voice.
        if (!isPausing && ended && !globalPause) {
            // Cleared before Stop, so that a StopWatch reached from its callbacks does not cancel
            // the routine that is running it. The test after it skips a locked voice that was
            // already stopped.
            tPlaying = 0;
            if (isPlaying || isPausing) Stop();
            co_return;
        }
        co_await engine::NextFrame();
    }
    tPlaying = 0;
}

// --- state changes

void AudioSourceScr::Stop() {
    // The watch is not cancelled here: it sees isFree on its next turn and ends, or StartWatch
    // replaces it if a new sound comes first.
    if (isFree) return;
    if ((isPlaying || isPausing) && audioSource) {
        audioSource->Stop();
        audioSource->SetClip(nullptr);
        audioSource->SetEnabled(false);
    }
    StopFade();
    isPlaying = false;
    isPausing = false;
    // A locked voice falls silent but stays taken, and the bus hears nothing until Unlock or
    // Release.
    if (isLock) return;
    isFree = true;
    // Also covers a voice that was taken but had nothing playing, which the block above skips.
    if (audioSource) audioSource->SetEnabled(false);
    OnFree();
}

bool AudioSourceScr::Pause() {
    // Only a sounding voice can be paused; the result tells the caller whether anything changed.
    // isPausing keeps the watch from taking the silence for the end.
    if (isFree || !isPlaying || isPausing) return false;
    isPlaying = false;
    isPausing = true;
    if (audioSource) audioSource->Pause();
    return true;
}

bool AudioSourceScr::Resume() {
    if (isFree || isPlaying || !isPausing) return false;
    isPlaying = true;
    isPausing = false;
    if (audioSource) audioSource->UnPause();
    return true;
}

void AudioSourceScr::Lock() {
    isLock = true;
    isFree = false;
    // A sounding voice was already reported as used by StartSound, so only a silent one is
    // reported here.
    if (!isPlaying && !isPausing) OnUsing();
}

void AudioSourceScr::Unlock() {
    isLock = false;
    // A voice that still sounds is not freed yet. With the lock gone, the watch's Stop does that
    // when the sound ends.
    if (isPlaying || isPausing) return;
    if (audioSource && audioSource->IsPlaying()) return;
    isFree = true;
    OnFree();
}

void AudioSourceScr::Release() {
    // Read before the flags are overwritten, so a voice that was already free is not reported to
    // the bus a second time.
    const bool wasFree = isFree;
    StopFade();
    // A released voice is silent: a looping sound would otherwise play on with no owner.
    StopWatch();
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(nullptr);
        audioSource->SetEnabled(false);
    }
    isLock = false;
    isFree = true;
    isPlaying = false;
    isPausing = false;
    // The bus's settings are put back before OnFree, so the bus receives a voice ready for its
    // next sound. Unlike Stop, this also frees a locked voice.
    SetupAudioSource();
    if (!wasFree) OnFree();
}

bool AudioSourceScr::IsUsedClip(const SoundClipPtr& clip) const {
    if (!clip || isFree || !(isPlaying || isPausing) || !audioSource) return false;
    // Compares the clip objects, not their contents: two separately loaded copies of one sound
    // count as different. Paused voices count as using their clip.
    return audioSource->Clip() && audioSource->Clip().get() == clip.get();
}

void AudioSourceScr::OnUsing() {
    if (audioBusScr) audioBusScr->AudioSourceScr_OnUsing(this);
}

void AudioSourceScr::OnFree() {
    if (audioBusScr) audioBusScr->AudioSourceScr_OnFree(this);
}

// --- fades

void AudioSourceScr::SetEase(engine::Ease value) {
    // Unset is reserved for the curve overload, so passing it here changes nothing.
    if (value == engine::Ease::Unset) return;
    ease = value;
}

void AudioSourceScr::SetEase(const engine::AnimationCurve* curve) {
    if (!curve) return;
    // The curve is copied, so the caller's own may go away during the fade.
    easeCurve = *curve;
    ease = engine::Ease::Unset;
}

float AudioSourceScr::Eased(float t) const {
    // An empty curve behaves like a linear one.
    if (ease == engine::Ease::Unset) return easeCurve.empty() ? t : easeCurve.Evaluate(t);
    return engine::EaseValue(ease, t);
}

bool AudioSourceScr::FadeTo(float volume, float duration, bool unscaleTime) {
    if (Idle()) return false;
    StopFade();
    // Starts from the volume the output has now, so replacing a fade halfway at 0.5 goes on from
    // 0.5 without a jump. There is no set-up here, so the chosen ease is kept.
    StartFade(audioSource ? audioSource->Volume() : 0.0f, volume, duration, unscaleTime, FadeBehaviour::None);
    return true;
}

bool AudioSourceScr::FadeTo(AudioSoundInfo* info, float volume, float duration, bool unscaleTime) {
    if (!CanPlay(info)) return false;
    StopFade();
    SetupAudioSource(info);
    PlayAudioSource(*info);
    // The volume is read back from the output because PlayAudioSource may have drawn it at random.
    StartFade(audioSource ? audioSource->Volume() : 0.0f, volume, duration, unscaleTime, FadeBehaviour::None);
    return true;
}

bool AudioSourceScr::FadeTo(const SoundClipPtr& clip, float startVolume, float endVolume, float pitch,
                            bool loop, float delay, float duration, bool unscaleTime) {
    if (!CanPlay(clip)) return false;
    StopFade();
    SetupAudioSource();
    PlayAudioSource(clip, startVolume, pitch, loop, delay);
    StartFade(startVolume, endVolume, duration, unscaleTime, FadeBehaviour::None);
    return true;
}

bool AudioSourceScr::FadeIn(float duration, bool unscaleTime) {
    if (Idle()) return false;
    StopFade();
    if (audioSource) audioSource->SetVolume(0);
    StartFade(0, fade_DefaultVolume, duration, unscaleTime, FadeBehaviour::None);
    return true;
}

bool AudioSourceScr::FadeIn(AudioSoundInfo* info, float duration, bool unscaleTime) {
    if (!CanPlay(info)) return false;
    StopFade();
    SetupAudioSource(info);
    PlayAudioSource(*info);
    // Must follow PlayAudioSource, which sets the full volume and stores it in fade_DefaultVolume,
    // the goal of the fade.
    if (audioSource) audioSource->SetVolume(0);
    StartFade(0, fade_DefaultVolume, duration, unscaleTime, FadeBehaviour::None);
    return true;
}

bool AudioSourceScr::FadeIn(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay,
                            float duration, bool unscaleTime) {
    if (!CanPlay(clip)) return false;
    StopFade();
    SetupAudioSource();
    PlayAudioSource(clip, volume, pitch, loop, delay);
    if (audioSource) audioSource->SetVolume(0);
    StartFade(0, volume, duration, unscaleTime, FadeBehaviour::None);
    return true;
}

bool AudioSourceScr::FadeOut(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
    if (Idle()) return false;
    StopFade();
    // The behaviour runs once the fade is over: Stop frees the voice unless it is locked, Pause
    // keeps it for Resume, and None leaves it playing.
    StartFade(audioSource ? audioSource->Volume() : 0.0f, 0, duration, unscaleTime, fadeBehaviour);
    return true;
}

void AudioSourceScr::StopFade() {
    // Without a running fade there is no log line. A cancelled fade leaves the volume where it was
    // and skips its end behaviour.
    if (!isFading) return;
    isFading = false;
    // Stopped at once, so the fade that replaces it owns the voice alone.
    if (tFade != 0) StopCoroutine(std::exchange(tFade, 0));
    engine::Log::Exception(kLogFadeCancelled);
}

void AudioSourceScr::StartFade(float start, float target, float duration, bool unscaleTime,
                               FadeBehaviour behaviour) {
    fade_StartVolume = start;
    fade_TargetVolume = target;
    // The number marks the newest fade. If this one ends inside StartCoroutine and its end
    // behaviour leads to another fade, the numbers differ and the newer fade's tFade is left
    // alone.
    const int fadeId = ++fadeSerial;
    isFading = true;
    const int routine = StartCoroutine(TFade(fadeId, start, target, duration, unscaleTime, behaviour));
    // No routine: the fade had nothing to do and has already ended, or the voice is inactive.
    if (fadeSerial != fadeId) return;
    if (routine == 0)
        isFading = false;
    else
        tFade = routine;
}

engine::Task<void> AudioSourceScr::TFade(int fadeId, float start, float target, float duration,
                                         bool unscaleTime, FadeBehaviour behaviour) {
    float remaining = duration;
    while (remaining > 0) {
        const float step = unscaleTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        // Clamping makes the last t exactly 1, however long the frame was. With duration 2 and a
        // step of 0.5, remaining is 1.5 and t is 0.25, so a linear fade from 0.2 to 1.0 stands at
        // 0.4.
        remaining = std::max(0.0f, remaining - step);
        const float t = 1 - remaining / duration;
        if (audioSource) audioSource->SetVolume(start + (target - start) * Eased(t));
        // The wait follows the last step too, so the final volume holds for a frame before the end
        // behaviour runs.
        co_await engine::NextFrame();
    }
    // A fade that has been replaced must not clear the flags or stop the sound of its successor.
    if (fadeSerial != fadeId) co_return;
    // Let go of the voice before the end behaviour, whose Stop must not cancel this fade.
    isFading = false;
    tFade = 0;
    switch (behaviour) {
        case FadeBehaviour::Stop:
            Stop();
            break;
        case FadeBehaviour::Pause:
            Pause();
            break;
        case FadeBehaviour::None:
            break;
    }
}

void AudioSourceScr::OnDestroy() {
    // Only forgets the routines, so a later StopWatch or StopFade finds nothing to cancel or log;
    // the bus is not told.
    tPlaying = 0;
    tFade = 0;
    isFading = false;
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
