/*
 * Runs one bus's pool of voices: it picks a voice for a new sound, finds the voice that plays a
 * given clip, and passes pauses, stops and fades on to one voice or to the whole pool. A start
 * request first checks that the clips are ready, then takes a voice from GetFree_AudioSourceScr
 * and hands the sound to it. That choice reads the pool from the front, so it depends on
 * AudioSourceScr_OnUsing and AudioSourceScr_OnFree keeping the vector in order. Null from a start
 * method means that no voice took the sound.
 */
#include "audio/lightweight/AudioBusScr.h"

#include <cstdio>
#include <string>
#include <utility>

#include "audio/lightweight/AudioLightweightManager.h"
#include "audio/lightweight/AudioSourceScr.h"
#include "engine/core/GameObject.h"
#include "framework/extensions/ExtList.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

void AudioBusScr::SetAudioSourceScrTemplate(AudioSourceScrTemplate voiceTemplate) {
    audioSourceScr_Prf = std::move(voiceTemplate);
}

// The entry is copied, so later edits to the table do not reach a bus that is already set up.
// Position 3 and the name Music give the object name "Audio Bus Music 03".
void AudioBusScr::Initialized(int newIndex, const AudioBusInfo& info) {
    index = newIndex;
    audioBusInfo = info;
    // Sixteen bytes are enough for the space, the longest int of eleven characters and the
    // terminator.
    char number[16];
    std::snprintf(number, sizeof number, " %02d", newIndex);
    gameObject().SetName("Audio Bus " + info.name + number);
    audioSourceScrs.clear();
    // A negative limit cast to size_t would turn into a huge count and make reserve throw, hence
    // the test.
    if (info.maxAudioSource > 0) audioSourceScrs.reserve(static_cast<size_t>(info.maxAudioSource));
    for (int i = 0; i < info.preset_AudioSource; ++i)
        CreateAudioSourceScr();
}

// Adds one voice, or returns null and leaves the pool as it was when there is no template or the
// template yields nothing.
AudioSourceScr* AudioBusScr::CreateAudioSourceScr() {
    if (!audioSourceScr_Prf) return nullptr;
    // The size before the insertion becomes the voice's index. The index stays with the voice
    // while its place in the pool changes: after three creations the indices read 2, 1, 0 from the
    // front.
    const int n = static_cast<int>(audioSourceScrs.size());
    AudioSourceScr* voice = audioSourceScr_Prf(transform());
    if (!voice) return nullptr;
    voice->Initialized(n, this);
    audioSourceScrs.push_back(voice);
    // A new voice has nothing to play yet, so it moves from the back to the front, among the free
    // ones.
    ExtList::Arrange(audioSourceScrs, n, 0);
    return voice;
}

// Searches by address, because reordering separates a voice's index from its position. A voice of
// another bus gives -1.
int AudioBusScr::PositionOf(const AudioSourceScr* voice) const {
    for (size_t i = 0; i < audioSourceScrs.size(); ++i)
        if (audioSourceScrs[i] == voice) return static_cast<int>(i);
    return -1;
}

// A voice that starts goes to the back, which leaves the longest-running one first among the busy.
// With A and B free and C busy, starting A turns A, B, C into B, C, A.
void AudioBusScr::AudioSourceScr_OnUsing(AudioSourceScr* voice) {
    const int at = PositionOf(voice);
    if (at < 0) return;
    ExtList::Arrange(audioSourceScrs, at, static_cast<int>(audioSourceScrs.size()) - 1);
}

// A freed voice goes to the front and is the first to be reused. From B, C, A, freeing C gives C,
// B, A.
void AudioBusScr::AudioSourceScr_OnFree(AudioSourceScr* voice) {
    const int at = PositionOf(voice);
    if (at < 0) return;
    ExtList::Arrange(audioSourceScrs, at, 0);
}

// Chooses in three steps: a free voice, a new one while the pool is below its limit, then a busy
// one if the bus allows it. With a limit of 3 and two busy voices it creates the third; with three
// busy voices it moves on to replacement.
AudioSourceScr* AudioBusScr::GetFree_AudioSourceScr() {
    for (AudioSourceScr* voice : audioSourceScrs)
        if (voice->IsFree()) return voice;
    if (static_cast<int>(audioSourceScrs.size()) < audioBusInfo.maxAudioSource) return CreateAudioSourceScr();
    // An empty pool gets this far when the limit is zero or less.
    if (audioSourceScrs.empty() || !audioBusInfo.canReplace) return nullptr;
    // Locked voices are passed over, so the first unlocked one is taken even if a locked one has
    // been busy longer. If all are locked, the request gets no voice.
    for (AudioSourceScr* voice : audioSourceScrs)
        if (!voice->IsLock()) return voice;
    return nullptr;
}

AudioSourceScr* AudioBusScr::GetUsing_AudioSourceScr(const AudioSoundInfo* info) {
    if (!info) return nullptr;
    // The match is by clip, so a voice that plays the same clip for another sound counts too. A
    // sound with random clips may be playing any of them, so they are tried in list order.
    if (!info->randomizeClip) return GetUsing_AudioSourceScr(info->audioClip);
    for (const SoundClipPtr& clip : info->audioClips)
        if (AudioSourceScr* voice = GetUsing_AudioSourceScr(clip)) return voice;
    return nullptr;
}

// Stops at the first match. If several voices play the clip, the others stay untouched.
AudioSourceScr* AudioBusScr::GetUsing_AudioSourceScr(const SoundClipPtr& clip) {
    if (!clip) return nullptr;
    for (AudioSourceScr* voice : audioSourceScrs)
        if (voice->IsUsedClip(clip)) return voice;
    return nullptr;
}

// --- starting sounds

AudioSourceScr* AudioBusScr::Play(AudioSoundInfo* info) {
    // Clips that are not ready are refused before a voice is taken; otherwise a full pool could
    // give up a busy voice for a sound that cannot start.
    if (!AudioLightweightManager::CanPlayAudioClip(info)) return nullptr;
    AudioSourceScr* voice = GetFree_AudioSourceScr();
    // The voice can still refuse, and that is reported as null, just like the lack of a voice.
    return voice && voice->Play(info) ? voice : nullptr;
}

AudioSourceScr* AudioBusScr::Play(const SoundClipPtr& clip, float volume, float pitch, bool loop,
                                  float delay) {
    if (!AudioLightweightManager::CanPlayAudioClip(clip)) return nullptr;
    AudioSourceScr* voice = GetFree_AudioSourceScr();
    return voice && voice->Play(clip, volume, pitch, loop, delay) ? voice : nullptr;
}

AudioSourceScr* AudioBusScr::FadeTo(AudioSoundInfo* info, float volume, float duration, bool unscaleTime) {
    if (!AudioLightweightManager::CanPlayAudioClip(info)) return nullptr;
    AudioSourceScr* voice = GetFree_AudioSourceScr();
    return voice && voice->FadeTo(info, volume, duration, unscaleTime) ? voice : nullptr;
}

// A bare clip has no entry to supply its settings, so volumes, pitch, loop and delay all come as
// arguments.
AudioSourceScr* AudioBusScr::FadeTo(const SoundClipPtr& clip, float startVolume, float endVolume, float pitch,
                                    bool loop, float delay, float duration, bool unscaleTime) {
    if (!AudioLightweightManager::CanPlayAudioClip(clip)) return nullptr;
    AudioSourceScr* voice = GetFree_AudioSourceScr();
    return voice && voice->FadeTo(clip, startVolume, endVolume, pitch, loop, delay, duration, unscaleTime)
               ? voice
               : nullptr;
}

AudioSourceScr* AudioBusScr::FadeIn(AudioSoundInfo* info, float duration, bool unscaleTime) {
    if (!AudioLightweightManager::CanPlayAudioClip(info)) return nullptr;
    AudioSourceScr* voice = GetFree_AudioSourceScr();
    return voice && voice->FadeIn(info, duration, unscaleTime) ? voice : nullptr;
}

AudioSourceScr* AudioBusScr::FadeIn(const SoundClipPtr& clip, float volume, float pitch, bool loop,
                                    float delay, float duration, bool unscaleTime) {
    if (!AudioLightweightManager::CanPlayAudioClip(clip)) return nullptr;
    AudioSourceScr* voice = GetFree_AudioSourceScr();
    return voice && voice->FadeIn(clip, volume, pitch, loop, delay, duration, unscaleTime) ? voice : nullptr;
}

void AudioBusScr::CrossFadeOthers(const AudioSourceScr* keep, float duration, bool unscaleTime,
                                  FadeBehaviour fadeBehaviour) {
    // Works on a copy, since a voice that becomes free during the fade reorders the pool.
    const std::vector<AudioSourceScr*> voices = audioSourceScrs;
    // Indices are unique within the bus, so comparing them spares just the voice to keep. The
    // caller must pass a voice that is not null.
    for (AudioSourceScr* voice : voices)
        if (voice->Index() != keep->Index()) voice->FadeOut(duration, unscaleTime, fadeBehaviour);
}

AudioSourceScr* AudioBusScr::Cross(AudioSoundInfo* info, float duration, bool unscaleTime,
                                   FadeBehaviour fadeBehaviour) {
    if (!AudioLightweightManager::CanPlayAudioClip(info)) return nullptr;
    AudioSourceScr* voice = GetFree_AudioSourceScr();
    // Without a voice for the new sound the method leaves before the old ones are faded, so they
    // play on.
    if (!voice) return nullptr;
    // In a full pool the chosen voice may itself be playing. It is left out of the fade-out and
    // goes straight to FadeIn with the new sound.
    CrossFadeOthers(voice, duration, unscaleTime, fadeBehaviour);
    return voice->FadeIn(info, duration, unscaleTime) ? voice : nullptr;
}

AudioSourceScr* AudioBusScr::Cross(const SoundClipPtr& clip, float volume, float pitch, bool loop,
                                   float delay, float duration, bool unscaleTime,
                                   FadeBehaviour fadeBehaviour) {
    if (!AudioLightweightManager::CanPlayAudioClip(clip)) return nullptr;
    AudioSourceScr* voice = GetFree_AudioSourceScr();
    if (!voice) return nullptr;
    CrossFadeOthers(voice, duration, unscaleTime, fadeBehaviour);
    return voice->FadeIn(clip, volume, pitch, loop, delay, duration, unscaleTime) ? voice : nullptr;
}

// --- whole bus

AudioBusScr* AudioBusScr::ForEachVoice(const std::function<void(AudioSourceScr&)>& op) {
    const std::vector<AudioSourceScr*> voices = audioSourceScrs;
    for (AudioSourceScr* voice : voices)
        op(*voice);
    // Returning the bus lets calls be chained.
    return this;
}

// The whole-bus forms reach free voices as well as busy ones; the voice decides what the operation
// means for it.
AudioBusScr* AudioBusScr::Release() {
    return ForEachVoice([](AudioSourceScr& v) { v.Release(); });
}
AudioBusScr* AudioBusScr::Lock() {
    return ForEachVoice([](AudioSourceScr& v) { v.Lock(); });
}
AudioBusScr* AudioBusScr::Unlock() {
    return ForEachVoice([](AudioSourceScr& v) { v.Unlock(); });
}
AudioBusScr* AudioBusScr::Pause() {
    return ForEachVoice([](AudioSourceScr& v) { v.Pause(); });
}
AudioBusScr* AudioBusScr::Resume() {
    return ForEachVoice([](AudioSourceScr& v) { v.Resume(); });
}
AudioBusScr* AudioBusScr::Stop() {
    return ForEachVoice([](AudioSourceScr& v) { v.Stop(); });
}
AudioBusScr* AudioBusScr::StopFade() {
    return ForEachVoice([](AudioSourceScr& v) { v.StopFade(); });
}
// Capturing by reference works here because ForEachVoice runs the operation before it returns.
AudioBusScr* AudioBusScr::FadeTo(float volume, float duration, bool unscaleTime) {
    return ForEachVoice([&](AudioSourceScr& v) { v.FadeTo(volume, duration, unscaleTime); });
}
AudioBusScr* AudioBusScr::FadeIn(float duration, bool unscaleTime) {
    return ForEachVoice([&](AudioSourceScr& v) { v.FadeIn(duration, unscaleTime); });
}
AudioBusScr* AudioBusScr::FadeOut(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return ForEachVoice([&](AudioSourceScr& v) { v.FadeOut(duration, unscaleTime, fadeBehaviour); });
}

// --- one sound

AudioSourceScr* AudioBusScr::OnVoice(AudioSourceScr* voice, const std::function<void(AudioSourceScr&)>& op) {
    // The returned voice tells that the sound was found, not how the operation went.
    if (voice) op(*voice);
    return voice;
}

// The forms that take a sound find its voice through its clips. When nothing plays it, they do
// nothing and return null.
AudioSourceScr* AudioBusScr::Release(const AudioSoundInfo* info) {
    return OnVoice(GetUsing_AudioSourceScr(info), [](AudioSourceScr& v) { v.Release(); });
}
AudioSourceScr* AudioBusScr::Lock(const AudioSoundInfo* info) {
    return OnVoice(GetUsing_AudioSourceScr(info), [](AudioSourceScr& v) { v.Lock(); });
}
AudioSourceScr* AudioBusScr::Unlock(const AudioSoundInfo* info) {
    return OnVoice(GetUsing_AudioSourceScr(info), [](AudioSourceScr& v) { v.Unlock(); });
}
AudioSourceScr* AudioBusScr::Pause(const AudioSoundInfo* info) {
    return OnVoice(GetUsing_AudioSourceScr(info), [](AudioSourceScr& v) { v.Pause(); });
}
AudioSourceScr* AudioBusScr::Resume(const AudioSoundInfo* info) {
    return OnVoice(GetUsing_AudioSourceScr(info), [](AudioSourceScr& v) { v.Resume(); });
}
AudioSourceScr* AudioBusScr::Stop(const AudioSoundInfo* info) {
    return OnVoice(GetUsing_AudioSourceScr(info), [](AudioSourceScr& v) { v.Stop(); });
}
AudioSourceScr* AudioBusScr::StopFade(const AudioSoundInfo* info) {
    return OnVoice(GetUsing_AudioSourceScr(info), [](AudioSourceScr& v) { v.StopFade(); });
}
AudioSourceScr* AudioBusScr::FadeOut(const AudioSoundInfo* info, float duration, bool unscaleTime,
                                     FadeBehaviour fadeBehaviour) {
    return OnVoice(GetUsing_AudioSourceScr(info),
                   [&](AudioSourceScr& v) { v.FadeOut(duration, unscaleTime, fadeBehaviour); });
}

// The clip forms look for this one clip, so a sound's randomizeClip setting plays no part.
AudioSourceScr* AudioBusScr::Release(const SoundClipPtr& clip) {
    return OnVoice(GetUsing_AudioSourceScr(clip), [](AudioSourceScr& v) { v.Release(); });
}
AudioSourceScr* AudioBusScr::Lock(const SoundClipPtr& clip) {
    return OnVoice(GetUsing_AudioSourceScr(clip), [](AudioSourceScr& v) { v.Lock(); });
}
AudioSourceScr* AudioBusScr::Unlock(const SoundClipPtr& clip) {
    return OnVoice(GetUsing_AudioSourceScr(clip), [](AudioSourceScr& v) { v.Unlock(); });
}
AudioSourceScr* AudioBusScr::Pause(const SoundClipPtr& clip) {
    return OnVoice(GetUsing_AudioSourceScr(clip), [](AudioSourceScr& v) { v.Pause(); });
}
AudioSourceScr* AudioBusScr::Resume(const SoundClipPtr& clip) {
    return OnVoice(GetUsing_AudioSourceScr(clip), [](AudioSourceScr& v) { v.Resume(); });
}
AudioSourceScr* AudioBusScr::Stop(const SoundClipPtr& clip) {
    return OnVoice(GetUsing_AudioSourceScr(clip), [](AudioSourceScr& v) { v.Stop(); });
}
AudioSourceScr* AudioBusScr::StopFade(const SoundClipPtr& clip) {
    return OnVoice(GetUsing_AudioSourceScr(clip), [](AudioSourceScr& v) { v.StopFade(); });
}
AudioSourceScr* AudioBusScr::FadeOut(const SoundClipPtr& clip, float duration, bool unscaleTime,
                                     FadeBehaviour fadeBehaviour) {
    return OnVoice(GetUsing_AudioSourceScr(clip),
                   [&](AudioSourceScr& v) { v.FadeOut(duration, unscaleTime, fadeBehaviour); });
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
