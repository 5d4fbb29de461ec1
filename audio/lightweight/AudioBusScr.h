/*
 * Declares the bus component that stands between the facade and the voices. The facade supplies
 * the voice template and the bus entry, then asks for sounds by entry or by clip and gets back the
 * voice that took the sound. Operations without a sound or clip act on the whole pool and return
 * the bus; those with one act on a single voice and return it, or null. The two notification
 * methods reorder the pool when a voice becomes busy or free, and the choice of the next voice
 * rests on that order.
 */
#pragma once

#include <functional>
#include <vector>

#include "audio/lightweight/AudioBusInfo.h"
#include "audio/lightweight/AudioSoundInfo.h"
#include "audio/lightweight/FadeBehaviour.h"
#include "audio/output/SoundClip.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// The pool holds pointers, so this declaration is enough and the voice's own header is not needed
// here.
class AudioSourceScr;

// Makes one voice object under the given parent (the voice template).
using AudioSourceScrTemplate = std::function<AudioSourceScr*(engine::Transform& parent)>;

// One mixing lane: a pool of voices that grows on demand up to the bus's limit. Pool order: free
// voices first, the most recently freed first; then busy ones, the one busy longest first.
class AudioBusScr : public engine::Component {
  public:
    // The facade hands over its voice template before Initialized.
    void SetAudioSourceScrTemplate(AudioSourceScrTemplate voiceTemplate);
    // Empties the pool and fills it with the preset voices, so the template has to be in place by
    // then.
    void Initialized(int index, const AudioBusInfo& audioBusInfo);

    int Index() const { return index; }
    const AudioBusInfo* GetAudioBusInfo() const { return &audioBusInfo; }
    // A live view: the order changes whenever a voice becomes busy or free, so positions should
    // not be kept across such a change.
    const std::vector<AudioSourceScr*>& AudioSourceScrs() const { return audioSourceScrs; }

    // Can return a voice that is still playing, when the pool is full and the bus allows
    // replacement.
    AudioSourceScr* GetFree_AudioSourceScr();
    AudioSourceScr* GetUsing_AudioSourceScr(const AudioSoundInfo* info);
    AudioSourceScr* GetUsing_AudioSourceScr(const SoundClipPtr& clip);
    // Both notifications ignore a voice that is not in this pool.
    void AudioSourceScr_OnUsing(AudioSourceScr* voice);
    void AudioSourceScr_OnFree(AudioSourceScr* voice);

    // Null when the clips are not ready, no voice can be had or the voice refuses the sound.
    AudioSourceScr* Play(AudioSoundInfo* info);
    AudioSourceScr* Play(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay);
    AudioSourceScr* FadeTo(AudioSoundInfo* info, float volume, float duration, bool unscaleTime);
    AudioSourceScr* FadeTo(const SoundClipPtr& clip, float startVolume, float endVolume, float pitch,
                           bool loop, float delay, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(AudioSoundInfo* info, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay,
                           float duration, bool unscaleTime);
    // The other voices of the bus fade out over the same duration as the new sound fades in.
    AudioSourceScr* Cross(AudioSoundInfo* info, float duration, bool unscaleTime,
                          FadeBehaviour fadeBehaviour);
    AudioSourceScr* Cross(const SoundClipPtr& clip, float volume, float pitch, bool loop, float delay,
                          float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);

    // Every voice of the bus.
    AudioBusScr* Release();
    AudioBusScr* Lock();
    AudioBusScr* Unlock();
    AudioBusScr* Pause();
    AudioBusScr* Resume();
    AudioBusScr* Stop();
    AudioBusScr* StopFade();
    // Changes voices already in the pool; it takes no new voice and does not let the pool grow.
    AudioBusScr* FadeTo(float volume, float duration, bool unscaleTime);
    AudioBusScr* FadeIn(float duration, bool unscaleTime);
    AudioBusScr* FadeOut(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);

    // The voice that plays the sound or clip.
    AudioSourceScr* Release(const AudioSoundInfo* info);
    AudioSourceScr* Lock(const AudioSoundInfo* info);
    AudioSourceScr* Unlock(const AudioSoundInfo* info);
    AudioSourceScr* Pause(const AudioSoundInfo* info);
    AudioSourceScr* Resume(const AudioSoundInfo* info);
    AudioSourceScr* Stop(const AudioSoundInfo* info);
    AudioSourceScr* StopFade(const AudioSoundInfo* info);
    AudioSourceScr* FadeOut(const AudioSoundInfo* info, float duration, bool unscaleTime,
                            FadeBehaviour fadeBehaviour);
    AudioSourceScr* Release(const SoundClipPtr& clip);
    AudioSourceScr* Lock(const SoundClipPtr& clip);
    AudioSourceScr* Unlock(const SoundClipPtr& clip);
    AudioSourceScr* Pause(const SoundClipPtr& clip);
    AudioSourceScr* Resume(const SoundClipPtr& clip);
    AudioSourceScr* Stop(const SoundClipPtr& clip);
    AudioSourceScr* StopFade(const SoundClipPtr& clip);
    AudioSourceScr* FadeOut(const SoundClipPtr& clip, float duration, bool unscaleTime,
                            FadeBehaviour fadeBehaviour);

  private:
    AudioSourceScr* CreateAudioSourceScr();
    int PositionOf(const AudioSourceScr* voice) const;
    // Runs op on every voice once, over a copy, since some operations reorder the pool.
    AudioBusScr* ForEachVoice(const std::function<void(AudioSourceScr&)>& op);
    // A null voice skips op and is returned as it is, so a failed lookup can be passed straight
    // in.
    AudioSourceScr* OnVoice(AudioSourceScr* voice, const std::function<void(AudioSourceScr&)>& op);
    void CrossFadeOthers(const AudioSourceScr* keep, float duration, bool unscaleTime,
                         FadeBehaviour fadeBehaviour);

    int index = 0;
    // The bus's own copy; its limit and replacement flag are read at each request for a voice.
    AudioBusInfo audioBusInfo;
    std::vector<AudioSourceScr*> audioSourceScrs;
    // While this is empty no voice can be created.
    AudioSourceScrTemplate audioSourceScr_Prf;
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
