/*
 * Couples one engine source with the flags, fade values and routine ids that describe what the
 * voice is doing. A sound can be started, or started with a fade, from either a sound info or a
 * bare clip, and the private CanPlay and PlayAudioSource overloads mirror that split. Work that
 * lasts over time is done by two coroutines, TPlaying and TFade, whose routine ids are kept in
 * tPlaying and tFade. A new voice has no source, no bus and index 0, so SetOutput and Initialized
 * have to come before use.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "audio/lightweight/AudioSoundInfo.h"
#include "audio/lightweight/FadeBehaviour.h"
#include "audio/output/SoundOutput.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// A forward declaration is enough because the bus is only named through pointers here; it keeps
// the bus header out of this one.
class AudioBusScr;

// One pooled voice of a bus: plays one sound at a time on its engine source, gives itself back to
// its bus when the sound ends, and fades its volume.
class AudioSourceScr : public engine::Component {
  public:
    static constexpr std::string_view kLogFadeCancelled = "AudioSourceScr: fade cancelled";

    AudioSourceScr();
    ~AudioSourceScr() override;

    // The engine source this voice drives; the voice template hands it over before Initialized.
    void SetOutput(std::unique_ptr<SoundOutput> output);
    void Initialized(int index, AudioBusScr* audioBusScr);

    int Index() const { return index; }
    AudioBusScr* GetAudioBusScr() const { return audioBusScr; }
    bool IsLock() const { return isLock; }
    bool IsFree() const { return isFree; }
    bool IsPlaying() const { return isPlaying; }
    bool IsPausing() const { return isPausing; }
    bool IsFading() const { return isFading; }
    // The caller may change the source directly, so the next play restores every group.
    SoundOutput* AudioSource();
    // The source without marking anything (reading only).
    const SoundOutput* Output() const { return audioSource.get(); }

    bool Play(AudioSoundInfo* info);
    // loop stands between pitch and delay, and bool and float convert to each other silently, so
    // arguments in the wrong order still compile.
    bool Play(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay);
    bool Pause();
    bool Resume();
    void Stop();
    void Lock();
    void Unlock();
    void Release();
    bool IsUsedClip(const SoundClipPtr& clip) const;

    void SetEase(engine::Ease value);
    void SetEase(const engine::AnimationCurve* curve);

    bool FadeTo(float volume, float duration, bool unscaleTime);
    bool FadeTo(AudioSoundInfo* info, float volume, float duration, bool unscaleTime);
    // Unlike the other two FadeTo overloads, this one takes both ends of the fade from the caller.
    bool FadeTo(const SoundClipPtr& clip, float startVolume, float endVolume, float pitch, bool loop,
                float delay, float duration, bool unscaleTime);
    bool FadeIn(float duration, bool unscaleTime);
    bool FadeIn(AudioSoundInfo* info, float duration, bool unscaleTime);
    bool FadeIn(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay, float duration,
                bool unscaleTime);
    // Only this public fade takes a FadeBehaviour; callers of FadeTo and FadeIn cannot ask for a
    // pause or a stop at the end.
    bool FadeOut(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);
    void StopFade();

    void OnUsing();
    void OnFree();

    float Fade_DefaultVolume() const { return fade_DefaultVolume; }
    float Fade_StartVolume() const { return fade_StartVolume; }
    float Fade_TargetVolume() const { return fade_TargetVolume; }

    void OnDestroy() override;

  private:
    bool CanPlay(AudioSoundInfo* info) const;
    bool CanPlay(const SoundClipPtr& clip) const;
    // All three flags must agree: a new voice (free, not playing, not pausing) is idle, while one
    // that is marked free but still pausing is not. isLock plays no part, so a locked voice can be
    // idle and the lock has to be tested separately.
    bool Idle() const { return isFree && !isPlaying && !isPausing; }
    void SetupAudioSource(const AudioSoundInfo* info);
    void SetupAudioSource();
    void RestoreOutput();
    void RestoreByPass();
    void RestoreMode();
    void Restore3D();
    void ResetEase();
    void PlayAudioSource(const AudioSoundInfo& info);
    void PlayAudioSource(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay);
    void StartSound(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay);
    void StartWatch();
    void StopWatch();
    engine::Task<void> TPlaying();
    void StartFade(float start, float target, float duration, bool unscaleTime, FadeBehaviour behaviour);
    // The parameters are taken by value, so the coroutine keeps its own copies across suspensions
    // and a later change to the fade_ fields does not alter them.
    engine::Task<void> TFade(int fadeId, float start, float target, float duration, bool unscaleTime,
                             FadeBehaviour behaviour);
    float Eased(float t) const;

    int index = 0;
    // Not owned: the voice holds a plain pointer to its bus, null until one is given.
    AudioBusScr* audioBusScr = nullptr;
    bool isLock = false;
    bool isFree = true;
    bool isPlaying = false;
    bool isPausing = false;
    // One flag for each of the four Restore methods. They start true, so a new voice begins with
    // every group marked.
    bool isOverrideOutput = true;
    bool isOverrideByPass = true;
    bool isOverrideMode = true;
    bool isOverride3D = true;
    // Owned by the voice; AudioSource and Output lend out plain pointers that must not be deleted
    // or kept beyond the voice's life.
    std::unique_ptr<SoundOutput> audioSource;
    int tPlaying = 0;  // routine id of the watch
    int tFade = 0;     // routine id of the running fade
    int fadeSerial = 0;
    bool isFading = false;
    engine::Ease ease = engine::Ease::Linear;
    engine::AnimationCurve easeCurve;
    // All three start at 1, which is what the getters report before a fade has set them.
    float fade_DefaultVolume = 1;
    float fade_StartVolume = 1;
    float fade_TargetVolume = 1;
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
