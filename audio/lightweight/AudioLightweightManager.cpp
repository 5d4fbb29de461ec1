/*
 * Gives callers one entry point for sounds: it builds the buses from the bus table, keeps a list
 * of sound assets and routes each request to a bus. A start request goes through StartEntry or
 * StartClip, which get the clips ready, or put the start off until loading ends, and then run a
 * stored operation on the bus. Requests about a playing sound go through OnSound, OnClipAnyBus or
 * OnClipBus, and whole-bus requests through OnBus or OnAllBuses. The many overloads turn ids,
 * names and identifiers into pointers and end in these few methods. A failed lookup gives null,
 * which is passed along until a helper drops the request.
 */
#include "audio/lightweight/AudioLightweightManager.h"

#include <algorithm>
#include <utility>

#include "audio/output/SoundEngine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// --- life cycle

AudioBusScr* AudioLightweightManager::DefaultAudioBusScr(engine::Transform& parent) {
    // Used when no bus template is set. The new object joins the parent's world as its child.
    engine::GameObject* go = parent.gameObject().world().CreateGameObject("Audio Bus", &parent);
    return go->AddComponent<AudioBusScr>();
}

// The fallback voice template. The bus calls it with its own transform, so voices become children
// of their bus.
AudioSourceScr* AudioLightweightManager::DefaultAudioSourceScr(engine::Transform& parent) {
    engine::GameObject* go = parent.gameObject().world().CreateGameObject("Audio Source", &parent);
    auto* voice = go->AddComponent<AudioSourceScr>();
    // Without a current sound engine the voice is still made, but it gets no output here.
    if (SoundEngine* engine = SoundEngine::Current()) voice->SetOutput(engine->CreateOutput());
    return voice;
}

void AudioLightweightManager::LateAwake() {
    Initialized_Buses();
}

void AudioLightweightManager::Start() {
    SetInitialized(true);
}

void AudioLightweightManager::Initialized() {
    Initialized_Buses();
}

// Builds the bus list from the table in table order. Without a table the count is zero and the
// list ends up empty.
void AudioLightweightManager::Initialized_Buses() {
    const int n = audioBusAsset ? audioBusAsset->GetLength_AudioBusInfos() : 0;
    audioBusScrs.clear();
    audioBusScrs.reserve(static_cast<size_t>(n));
    // The conditional yields a temporary std::function, and binding it to a const reference keeps
    // it alive to the end of the method.
    const AudioBusScrTemplate& busTemplate =
        audioBusScr_Prf ? audioBusScr_Prf : AudioBusScrTemplate(DefaultAudioBusScr);
    const AudioSourceScrTemplate voiceTemplate =
        audioSourceScr_Prf ? audioSourceScr_Prf : AudioSourceScrTemplate(DefaultAudioSourceScr);
    for (int i = 0; i < n; ++i) {
        AudioBusScr* bus = busTemplate(transform());
        if (!bus) continue;
        // The template must come before Initialized, which already creates the preset voices with
        // it.
        bus->SetAudioSourceScrTemplate(voiceTemplate);
        bus->Initialized(i, *audioBusAsset->GetAudioBusInfo_Index(i));
        audioBusScrs.push_back(bus);
    }
}

// --- registry and lookups

void AudioLightweightManager::AddSoundAsset(const std::shared_ptr<AudioSoundAsset>& asset) {
    // An asset without an entry array is not registered, as it has no sound to find.
    if (!asset || !asset->audioSoundInfos) return;
    // Duplicates are recognised by pointer. Two different assets with the same id can both be
    // registered, and lookups by id then find the one added first.
    if (std::find(audioSoundAssets.begin(), audioSoundAssets.end(), asset) != audioSoundAssets.end()) return;
    audioSoundAssets.push_back(asset);
}

void AudioLightweightManager::RemoveSoundAsset(const std::shared_ptr<AudioSoundAsset>& asset) {
    if (!asset) return;
    std::erase(audioSoundAssets, asset);
}

// Assets are searched in the order they were registered, and the first match is returned. The raw
// pointer does not keep the asset alive.
AudioSoundAsset* AudioLightweightManager::GetAudioSoundAsset(int assetId) const {
    for (const auto& asset : audioSoundAssets)
        if (asset && asset->assetId == assetId) return asset.get();
    return nullptr;
}

AudioSoundAsset* AudioLightweightManager::GetAudioSoundAsset(const std::string& assetName) const {
    for (const auto& asset : audioSoundAssets)
        if (asset && asset->assetName == assetName) return asset.get();
    return nullptr;
}

// The asset is chosen by id alone; a name held by the identifier is not consulted.
AudioSoundAsset* AudioLightweightManager::GetAudioSoundAsset(const AudioSoundIdentify& identify) const {
    return GetAudioSoundAsset(identify.assetId);
}

// Two steps, first the asset and then the sound within it. Either one can fail, and both failures
// give null.
AudioSoundInfo* AudioLightweightManager::GetAudioSoundInfo(const AudioSoundIdentify& identify) const {
    AudioSoundAsset* asset = GetAudioSoundAsset(identify);
    return asset ? asset->GetAudioSoundInfo(identify) : nullptr;
}

// The table holds the ids and the bus list holds the objects, so the position found in the one is
// used in the other.
AudioBusScr* AudioLightweightManager::GetAudioBusScr(int busId) const {
    if (!audioBusAsset || !audioBusAsset->audioBusInfos) return nullptr;
    const auto& infos = *audioBusAsset->audioBusInfos;
    for (size_t i = 0; i < infos.size(); ++i) {
        if (infos[i].id != busId) continue;
        // The first entry with the id settles the result, even if a later one has it too. The size
        // test gives null while the bus list is still empty.
        return i < audioBusScrs.size() ? audioBusScrs[i] : nullptr;
    }
    return nullptr;
}

// Compares the table's names directly and needs no hash, unlike an identifier, which is looked up
// by its id.
AudioBusScr* AudioLightweightManager::GetAudioBusScr(const std::string& busName) const {
    if (!audioBusAsset || !audioBusAsset->audioBusInfos) return nullptr;
    const auto& infos = *audioBusAsset->audioBusInfos;
    for (size_t i = 0; i < infos.size(); ++i) {
        if (infos[i].name != busName) continue;
        return i < audioBusScrs.size() ? audioBusScrs[i] : nullptr;
    }
    return nullptr;
}

// Only the id counts, so an identifier whose name was changed must have its id recomputed before
// it is used here.
AudioBusScr* AudioLightweightManager::GetAudioBusScr(const AudioBusIdentify& identify) const {
    return GetAudioBusScr(identify.busId);
}

// The entry names its bus by id. A null entry is accepted, so callers can pass a failed sound
// lookup straight in.
AudioBusScr* AudioLightweightManager::GetAudioBusScr(const AudioSoundInfo* info) const {
    return info ? GetAudioBusScr(info->busId) : nullptr;
}

// A streamed clip is playable without its data being loaded; any other clip must have reached the
// Loaded state. A null clip is not playable.
bool AudioLightweightManager::CanPlayAudioClip(const SoundClipPtr& clip) {
    return clip && (clip->IsStreamed() || clip->LoadState() == SoundClipLoadState::Loaded);
}

// A sound with random clips is playable when its whole list is ready, since any of the clips may
// be picked. With three clips, of which one is still loading, the answer is no.
bool AudioLightweightManager::CanPlayAudioClip(const AudioSoundInfo* info) {
    if (!info) return false;
    if (!info->randomizeClip) return CanPlayAudioClip(info->audioClip);
    // all_of is true for an empty list, so a random sound without clips has to be refused
    // separately.
    if (info->audioClips.empty()) return false;
    return std::all_of(info->audioClips.begin(), info->audioClips.end(),
                       [](const SoundClipPtr& clip) { return CanPlayAudioClip(clip); });
}

// --- clip data

void AudioLightweightManager::LoadClip(const SoundClipPtr& clip) {
    // Streamed clips need no load, as CanPlayAudioClip accepts them in any state.
    if (!clip || clip->IsStreamed()) return;
    const SoundClipLoadState state = clip->LoadState();
    // A clip that is loading or loaded is left alone, so repeated calls do not start the work
    // again. A failed clip gets another try.
    if (state == SoundClipLoadState::Unloaded || state == SoundClipLoadState::Failed) clip->LoadAudioData();
}

void AudioLightweightManager::LoadClip(const AudioSoundInfo* info) {
    if (!info) return;
    // Just the field that the sound would play from is loaded: the single clip, or the list when
    // clips are random.
    if (!info->randomizeClip) {
        LoadClip(info->audioClip);
        return;
    }
    for (const SoundClipPtr& clip : info->audioClips)
        LoadClip(clip);
}

void AudioLightweightManager::UnloadClip(const SoundClipPtr& clip) {
    if (!clip) return;
    const SoundClipLoadState state = clip->LoadState();
    // A clip whose load is still running is unloaded too. In the remaining states there is nothing
    // to give back.
    if (state == SoundClipLoadState::Loaded || state == SoundClipLoadState::Loading) clip->UnloadAudioData();
}

// Mirrors LoadClip for the same entry, as both pick the clips by randomizeClip. If the flag
// changes between the two calls, they work on different clips.
void AudioLightweightManager::UnloadClip(const AudioSoundInfo* info) {
    if (!info) return;
    if (!info->randomizeClip) {
        UnloadClip(info->audioClip);
        return;
    }
    for (const SoundClipPtr& clip : info->audioClips)
        UnloadClip(clip);
}

// Asks for the clips of each entry in turn and does not wait for them. A clip shared by several
// entries is started once, because LoadClip skips clips that are loading or loaded.
void AudioLightweightManager::LoadSoundAsset(AudioSoundAsset* asset) {
    if (!asset || !asset->audioSoundInfos) return;
    for (const AudioSoundInfo& info : *asset->audioSoundInfos)
        LoadClip(&info);
}

// No count of users is kept here: a clip that another asset shares is unloaded along with this
// one.
void AudioLightweightManager::UnloadSoundAsset(AudioSoundAsset* asset) {
    if (!asset || !asset->audioSoundInfos) return;
    for (const AudioSoundInfo& info : *asset->audioSoundInfos)
        UnloadClip(&info);
}

// This overload and those by name and id reach registered assets only. An unknown one gives null,
// which the pointer form ignores.
void AudioLightweightManager::LoadSoundAsset(const AudioSoundIdentify& identify) {
    LoadSoundAsset(GetAudioSoundAsset(identify));
}
void AudioLightweightManager::LoadSoundAsset(const std::string& assetName) {
    LoadSoundAsset(GetAudioSoundAsset(assetName));
}
void AudioLightweightManager::LoadSoundAsset(int assetId) {
    LoadSoundAsset(GetAudioSoundAsset(assetId));
}
void AudioLightweightManager::UnloadSoundAsset(const AudioSoundIdentify& identify) {
    UnloadSoundAsset(GetAudioSoundAsset(identify));
}
void AudioLightweightManager::UnloadSoundAsset(const std::string& assetName) {
    UnloadSoundAsset(GetAudioSoundAsset(assetName));
}
void AudioLightweightManager::UnloadSoundAsset(int assetId) {
    UnloadSoundAsset(GetAudioSoundAsset(assetId));
}

// Covers the assets registered at the time of the call; those added later have to be loaded
// separately.
void AudioLightweightManager::LoadAllSoundAssets() {
    for (const auto& asset : audioSoundAssets)
        LoadSoundAsset(asset.get());
}

void AudioLightweightManager::UnloadAllSoundAssets() {
    for (const auto& asset : audioSoundAssets)
        UnloadSoundAsset(asset.get());
}

// --- starting sounds

namespace {
// Returns copies of the clip pointers, which the waiting coroutine can own independently of the
// entry. For a sound with a single clip the result has one element, which may be null.
std::vector<SoundClipPtr> ClipsOf(const AudioSoundInfo& info) {
    if (info.randomizeClip) return info.audioClips;
    return {info.audioClip};
}
// Null and failed clips do not count as loading, so a wait on this condition ends even when a clip
// can never play.
bool AnyLoading(const std::vector<SoundClipPtr>& clips) {
    return std::any_of(clips.begin(), clips.end(), [](const SoundClipPtr& clip) {
        return clip && clip->LoadState() == SoundClipLoadState::Loading;
    });
}
// A sound asked for before its clips are ready has them loaded now (a short clip decodes in a
// millisecond or two, a long one was decoding in the background), rather than starting late or
// not at all.
void WaitForClips(const std::vector<SoundClipPtr>& clips) {
    // Clips that are ready already are skipped, so the wait is spent on the missing ones.
    for (const SoundClipPtr& clip : clips)
        if (clip && !AudioLightweightManager::CanPlayAudioClip(clip)) clip->WaitForAudioData();
}
}  // namespace

// Finds the registered asset whose array contains this very entry. The comparison is by address,
// so a copy of an entry has no owner. The shared pointer lets StartEntry keep the asset, and with
// it the entry, alive during a wait.
std::shared_ptr<AudioSoundAsset> AudioLightweightManager::OwnerOf(const AudioSoundInfo* info) const {
    for (const auto& asset : audioSoundAssets) {
        if (!asset || !asset->audioSoundInfos) continue;
        for (const AudioSoundInfo& entry : *asset->audioSoundInfos)
            if (&entry == info) return asset;
    }
    return nullptr;
}

// Starts a sound entry through the given bus operation. If the clips are ready it runs at once.
// Otherwise they are loaded and waited for, and if they are still loading after that, the start
// moves to a coroutine. Null therefore does not rule out that the sound is heard later; the caller
// just gets no voice to control.
AudioSourceScr* AudioLightweightManager::StartEntry(AudioSoundInfo* info, const BusStart& start) {
    if (!info) return nullptr;
    if (!CanPlayAudioClip(info)) {
        // Loaded here rather than dropped: the first request for a sound (the music) must sound.
        LoadClip(info);
        // Taken as a copy because the list is later moved into the coroutine.
        std::vector<SoundClipPtr> clips = ClipsOf(*info);
        WaitForClips(clips);
        if (!CanPlayAudioClip(info)) {
            std::shared_ptr<AudioSoundAsset> owner = OwnerOf(info);
            // Two conditions for a later start: an owner that keeps the entry alive, and a clip
            // that is really on its way. If the clips failed or are missing, waiting would gain
            // nothing and the request is dropped.
            if (owner && AnyLoading(clips)) {
                // Holding owner in the lambda keeps the raw info pointer valid until the start has
                // run, even if the asset is removed from the list in the meantime.
                std::function<void()> later = [this, owner, info, start] {
                    // Loading can also end in failure, so readiness is checked again before the
                    // bus is used.
                    if (!CanPlayAudioClip(info)) return;
                    // The bus is looked up at this moment rather than captured, so a bus list
                    // rebuilt during the wait causes no stale pointer.
                    if (AudioBusScr* bus = GetAudioBusScr(info)) start(*bus);
                };
                StartCoroutine(TStartWhenLoaded(std::move(clips), std::move(later)));
            }
            return nullptr;
        }
    }
    // Looked up after loading, so the clips of an entry with an unknown bus are loaded although
    // nothing starts.
    AudioBusScr* bus = GetAudioBusScr(info);
    return bus ? start(*bus) : nullptr;
}

// The counterpart of StartEntry for a bare clip. The caller has already resolved the bus, and a
// null bus still lets the clip load before the method returns null.
AudioSourceScr* AudioLightweightManager::StartClip(const SoundClipPtr& clip, AudioBusScr* bus,
                                                   const BusStart& start) {
    if (!clip) return nullptr;
    if (!CanPlayAudioClip(clip)) {
        LoadClip(clip);
        WaitForClips({clip});
        if (!CanPlayAudioClip(clip)) {
            // Without a bus there is nowhere to play the clip, so no coroutine is started for it.
            if (bus && clip->LoadState() == SoundClipLoadState::Loading) {
                // The bus may go away during the wait, so a Ref is stored and tested again before
                // it is used. The clip needs no owner, because the lambda holds its shared
                // pointer.
                engine::Ref<AudioBusScr> busRef(bus);
                std::function<void()> later = [clip, busRef, start] {
                    if (CanPlayAudioClip(clip) && busRef) start(*busRef.Get());
                };
                // The clip goes in twice: in the list, which the coroutine watches, and in the
                // lambda, which plays it.
                StartCoroutine(TStartWhenLoaded({clip}, std::move(later)));
            }
            return nullptr;
        }
    }
    return bus ? start(*bus) : nullptr;
}

// Waits until none of the clips is loading, then calls start once. Both parameters are taken by
// value so that they live in the coroutine's frame; references to the caller's locals would dangle
// after the first suspension.
engine::Task<void> AudioLightweightManager::TStartWhenLoaded(std::vector<SoundClipPtr> clips,
                                                             std::function<void()> start) {
    // Captures the frame's own copy of clips, which lasts as long as the wait does.
    std::function<bool()> loading = [&clips] { return AnyLoading(clips); };
    co_await engine::WaitWhile(loading);
    // Called whether loading succeeded or not, so start itself has to check that the clips can
    // play.
    start();
}

// The lambda captures info by value because it may run long after this call has returned.
AudioSourceScr* AudioLightweightManager::Play(AudioSoundInfo* info) {
    return StartEntry(info, [info](AudioBusScr& bus) { return bus.Play(info); });
}
// An unknown identifier gives a null entry, which StartEntry answers with null.
AudioSourceScr* AudioLightweightManager::Play(const AudioSoundIdentify& identify) {
    return Play(GetAudioSoundInfo(identify));
}
// The asset given here need not be registered. If it is not, the sound can start during this call
// but not after a later load, because OwnerOf finds no owner for its entry.
AudioSourceScr* AudioLightweightManager::Play(AudioSoundAsset* asset, const AudioSoundIdentify& identify) {
    return asset ? Play(asset->GetAudioSoundInfo(identify)) : nullptr;
}
AudioSourceScr* AudioLightweightManager::Play(AudioSoundAsset* asset, const std::string& soundName) {
    return asset ? Play(asset->GetAudioSoundInfo(soundName)) : nullptr;
}
AudioSourceScr* AudioLightweightManager::Play(AudioSoundAsset* asset, int soundId) {
    return asset ? Play(asset->GetAudioSoundInfo(soundId)) : nullptr;
}
// Passes the identifier's id on, and its name is ignored.
AudioSourceScr* AudioLightweightManager::Play(const SoundClipPtr& clip, const AudioBusIdentify& bus,
                                              float volume, float pitch, bool loop, float delay) {
    return Play(clip, bus.busId, volume, pitch, loop, delay);
}
// Resolves the bus by name before any loading. An unknown name still has the clip loaded, but then
// nothing is played.
AudioSourceScr* AudioLightweightManager::Play(const SoundClipPtr& clip, const std::string& busName,
                                              float volume, float pitch, bool loop, float delay) {
    // Capturing by value copies the clip's shared pointer, so a start that is put off still has
    // its clip and settings.
    return StartClip(clip, GetAudioBusScr(busName),
                     [=](AudioBusScr& b) { return b.Play(clip, volume, pitch, loop, delay); });
}
AudioSourceScr* AudioLightweightManager::Play(const SoundClipPtr& clip, int busId, float volume, float pitch,
                                              bool loop, float delay) {
    return StartClip(clip, GetAudioBusScr(busId),
                     [=](AudioBusScr& b) { return b.Play(clip, volume, pitch, loop, delay); });
}

// Follows the same path as Play; the fade belongs to the stored operation, so with a late start it
// begins when the sound does, not when it was asked for.
AudioSourceScr* AudioLightweightManager::FadeTo(AudioSoundInfo* info, float volume, float duration,
                                                bool unscaleTime) {
    return StartEntry(info,
                      [=](AudioBusScr& bus) { return bus.FadeTo(info, volume, duration, unscaleTime); });
}
// The overloads that take an identifier or an asset look up the entry and pass it, null included,
// to the entry form above.
AudioSourceScr* AudioLightweightManager::FadeTo(const AudioSoundIdentify& identify, float volume,
                                                float duration, bool unscaleTime) {
    return FadeTo(GetAudioSoundInfo(identify), volume, duration, unscaleTime);
}
// A null asset ends the call here, as it has no entries to search.
AudioSourceScr* AudioLightweightManager::FadeTo(AudioSoundAsset* asset, const AudioSoundIdentify& identify,
                                                float volume, float duration, bool unscaleTime) {
    return asset ? FadeTo(asset->GetAudioSoundInfo(identify), volume, duration, unscaleTime) : nullptr;
}
AudioSourceScr* AudioLightweightManager::FadeTo(AudioSoundAsset* asset, const std::string& soundName,
                                                float volume, float duration, bool unscaleTime) {
    return asset ? FadeTo(asset->GetAudioSoundInfo(soundName), volume, duration, unscaleTime) : nullptr;
}
AudioSourceScr* AudioLightweightManager::FadeTo(AudioSoundAsset* asset, int soundId, float volume,
                                                float duration, bool unscaleTime) {
    return asset ? FadeTo(asset->GetAudioSoundInfo(soundId), volume, duration, unscaleTime) : nullptr;
}
// The overloads for a clip meet here once their bus is resolved. It loads and starts through
// StartClip, so a null bus gives null.
AudioSourceScr* AudioLightweightManager::FadeTo(const SoundClipPtr& clip, AudioBusScr* bus, float startVolume,
                                                float endVolume, float pitch, bool loop, float delay,
                                                float duration, bool unscaleTime) {
    return StartClip(clip, bus, [=](AudioBusScr& b) {
        return b.FadeTo(clip, startVolume, endVolume, pitch, loop, delay, duration, unscaleTime);
    });
}
// Picks the bus by the identifier's id. An unknown id passes a null bus on to the form above.
AudioSourceScr* AudioLightweightManager::FadeTo(const SoundClipPtr& clip, const AudioBusIdentify& bus,
                                                float startVolume, float endVolume, float pitch, bool loop,
                                                float delay, float duration, bool unscaleTime) {
    return FadeTo(clip, GetAudioBusScr(bus), startVolume, endVolume, pitch, loop, delay, duration,
                  unscaleTime);
}
AudioSourceScr* AudioLightweightManager::FadeTo(const SoundClipPtr& clip, const std::string& busName,
                                                float startVolume, float endVolume, float pitch, bool loop,
                                                float delay, float duration, bool unscaleTime) {
    return FadeTo(clip, GetAudioBusScr(busName), startVolume, endVolume, pitch, loop, delay, duration,
                  unscaleTime);
}
AudioSourceScr* AudioLightweightManager::FadeTo(const SoundClipPtr& clip, int busId, float startVolume,
                                                float endVolume, float pitch, bool loop, float delay,
                                                float duration, bool unscaleTime) {
    return FadeTo(clip, GetAudioBusScr(busId), startVolume, endVolume, pitch, loop, delay, duration,
                  unscaleTime);
}

// Takes no volume from the caller, unlike FadeTo; the voice gets the whole entry and the duration.
AudioSourceScr* AudioLightweightManager::FadeIn(AudioSoundInfo* info, float duration, bool unscaleTime) {
    return StartEntry(info, [=](AudioBusScr& bus) { return bus.FadeIn(info, duration, unscaleTime); });
}
AudioSourceScr* AudioLightweightManager::FadeIn(const AudioSoundIdentify& identify, float duration,
                                                bool unscaleTime) {
    return FadeIn(GetAudioSoundInfo(identify), duration, unscaleTime);
}
AudioSourceScr* AudioLightweightManager::FadeIn(AudioSoundAsset* asset, const AudioSoundIdentify& identify,
                                                float duration, bool unscaleTime) {
    // Searches this asset alone and does not fall back on the registered ones.
    return asset ? FadeIn(asset->GetAudioSoundInfo(identify), duration, unscaleTime) : nullptr;
}
AudioSourceScr* AudioLightweightManager::FadeIn(AudioSoundAsset* asset, const std::string& soundName,
                                                float duration, bool unscaleTime) {
    return asset ? FadeIn(asset->GetAudioSoundInfo(soundName), duration, unscaleTime) : nullptr;
}
AudioSourceScr* AudioLightweightManager::FadeIn(AudioSoundAsset* asset, int soundId, float duration,
                                                bool unscaleTime) {
    return asset ? FadeIn(asset->GetAudioSoundInfo(soundId), duration, unscaleTime) : nullptr;
}
// Here the caller sets the volume, since a bare clip has no entry that could supply it.
AudioSourceScr* AudioLightweightManager::FadeIn(const SoundClipPtr& clip, AudioBusScr* bus, float volume,
                                                float pitch, bool loop, float delay, float duration,
                                                bool unscaleTime) {
    return StartClip(clip, bus, [=](AudioBusScr& b) {
        return b.FadeIn(clip, volume, pitch, loop, delay, duration, unscaleTime);
    });
}
AudioSourceScr* AudioLightweightManager::FadeIn(const SoundClipPtr& clip, const AudioBusIdentify& bus,
                                                float volume, float pitch, bool loop, float delay,
                                                float duration, bool unscaleTime) {
    return FadeIn(clip, GetAudioBusScr(bus), volume, pitch, loop, delay, duration, unscaleTime);
}
AudioSourceScr* AudioLightweightManager::FadeIn(const SoundClipPtr& clip, const std::string& busName,
                                                float volume, float pitch, bool loop, float delay,
                                                float duration, bool unscaleTime) {
    return FadeIn(clip, GetAudioBusScr(busName), volume, pitch, loop, delay, duration, unscaleTime);
}
AudioSourceScr* AudioLightweightManager::FadeIn(const SoundClipPtr& clip, int busId, float volume,
                                                float pitch, bool loop, float delay, float duration,
                                                bool unscaleTime) {
    return FadeIn(clip, GetAudioBusScr(busId), volume, pitch, loop, delay, duration, unscaleTime);
}

// The other voices on the bus keep playing while the new clips load, because their fade-out is
// part of the stored operation. A start that is put off therefore leaves no gap.
AudioSourceScr* AudioLightweightManager::Cross(AudioSoundInfo* info, float duration, bool unscaleTime,
                                               FadeBehaviour fadeBehaviour) {
    return StartEntry(
        info, [=](AudioBusScr& bus) { return bus.Cross(info, duration, unscaleTime, fadeBehaviour); });
}
AudioSourceScr* AudioLightweightManager::Cross(const AudioSoundIdentify& identify, float duration,
                                               bool unscaleTime, FadeBehaviour fadeBehaviour) {
    // The entry also decides the bus, so the sounds that fade out are those on the new sound's own
    // bus.
    return Cross(GetAudioSoundInfo(identify), duration, unscaleTime, fadeBehaviour);
}
AudioSourceScr* AudioLightweightManager::Cross(AudioSoundAsset* asset, const AudioSoundIdentify& identify,
                                               float duration, bool unscaleTime,
                                               FadeBehaviour fadeBehaviour) {
    return asset ? Cross(asset->GetAudioSoundInfo(identify), duration, unscaleTime, fadeBehaviour) : nullptr;
}
AudioSourceScr* AudioLightweightManager::Cross(AudioSoundAsset* asset, const std::string& soundName,
                                               float duration, bool unscaleTime,
                                               FadeBehaviour fadeBehaviour) {
    return asset ? Cross(asset->GetAudioSoundInfo(soundName), duration, unscaleTime, fadeBehaviour) : nullptr;
}
AudioSourceScr* AudioLightweightManager::Cross(AudioSoundAsset* asset, int soundId, float duration,
                                               bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return asset ? Cross(asset->GetAudioSoundInfo(soundId), duration, unscaleTime, fadeBehaviour) : nullptr;
}
// Affects the given bus alone; the same clip playing on another bus goes on.
AudioSourceScr* AudioLightweightManager::Cross(const SoundClipPtr& clip, AudioBusScr* bus, float volume,
                                               float pitch, bool loop, float delay, float duration,
                                               bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return StartClip(clip, bus, [=](AudioBusScr& b) {
        return b.Cross(clip, volume, pitch, loop, delay, duration, unscaleTime, fadeBehaviour);
    });
}
AudioSourceScr* AudioLightweightManager::Cross(const SoundClipPtr& clip, const AudioBusIdentify& bus,
                                               float volume, float pitch, bool loop, float delay,
                                               float duration, bool unscaleTime,
                                               FadeBehaviour fadeBehaviour) {
    return Cross(clip, GetAudioBusScr(bus), volume, pitch, loop, delay, duration, unscaleTime, fadeBehaviour);
}
AudioSourceScr* AudioLightweightManager::Cross(const SoundClipPtr& clip, const std::string& busName,
                                               float volume, float pitch, bool loop, float delay,
                                               float duration, bool unscaleTime,
                                               FadeBehaviour fadeBehaviour) {
    return Cross(clip, GetAudioBusScr(busName), volume, pitch, loop, delay, duration, unscaleTime,
                 fadeBehaviour);
}
AudioSourceScr* AudioLightweightManager::Cross(const SoundClipPtr& clip, int busId, float volume, float pitch,
                                               bool loop, float delay, float duration, bool unscaleTime,
                                               FadeBehaviour fadeBehaviour) {
    return Cross(clip, GetAudioBusScr(busId), volume, pitch, loop, delay, duration, unscaleTime,
                 fadeBehaviour);
}

// --- operations on a playing sound

AudioSourceScr* AudioLightweightManager::OnSound(
    const AudioSoundIdentify& identify,
    const std::function<AudioSourceScr*(AudioBusScr&, const AudioSoundInfo*)>& op) {
    // Looks on the sound's own bus and nowhere else. A null entry gives a null bus, so one test
    // before op covers both failures.
    const AudioSoundInfo* info = GetAudioSoundInfo(identify);
    AudioBusScr* bus = GetAudioBusScr(info);
    return info && bus ? op(*bus, info) : nullptr;
}

// For requests that name a clip but no bus. Buses are asked in list order and the search ends at
// the first that returns a voice, so a clip playing on two buses is changed on the first one only.
AudioSourceScr* AudioLightweightManager::OnClipAnyBus(const BusVoiceOperation& op) {
    for (AudioBusScr* bus : audioBusScrs)
        if (AudioSourceScr* voice = op(*bus)) return voice;
    return nullptr;
}

// Narrows the search to one bus. A null bus, such as one from a failed lookup, gives null.
AudioSourceScr* AudioLightweightManager::OnClipBus(AudioBusScr* bus, const BusVoiceOperation& op) {
    return bus ? op(*bus) : nullptr;
}

// Goes to the bus named by the sound's entry. If the sound's clip is playing on another bus, it is
// not found.
AudioSourceScr* AudioLightweightManager::FadeOut(const AudioSoundIdentify& identify, float duration,
                                                 bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return OnSound(identify, [=](AudioBusScr& bus, const AudioSoundInfo* info) {
        return bus.FadeOut(info, duration, unscaleTime, fadeBehaviour);
    });
}
// Capturing by reference is enough here, as the operation runs within the call. The start methods
// capture by value because theirs may run later.
AudioSourceScr* AudioLightweightManager::FadeOut(const SoundClipPtr& clip, float duration, bool unscaleTime,
                                                 FadeBehaviour fadeBehaviour) {
    return OnClipAnyBus(
        [&](AudioBusScr& bus) { return bus.FadeOut(clip, duration, unscaleTime, fadeBehaviour); });
}
// The forms by identifier, name and id end here, with the bus already looked up.
AudioSourceScr* AudioLightweightManager::FadeOut(const SoundClipPtr& clip, AudioBusScr* bus, float duration,
                                                 bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return OnClipBus(bus,
                     [&](AudioBusScr& b) { return b.FadeOut(clip, duration, unscaleTime, fadeBehaviour); });
}
AudioSourceScr* AudioLightweightManager::FadeOut(const SoundClipPtr& clip, const AudioBusIdentify& bus,
                                                 float duration, bool unscaleTime,
                                                 FadeBehaviour fadeBehaviour) {
    return FadeOut(clip, GetAudioBusScr(bus), duration, unscaleTime, fadeBehaviour);
}
AudioSourceScr* AudioLightweightManager::FadeOut(const SoundClipPtr& clip, const std::string& busName,
                                                 float duration, bool unscaleTime,
                                                 FadeBehaviour fadeBehaviour) {
    return FadeOut(clip, GetAudioBusScr(busName), duration, unscaleTime, fadeBehaviour);
}
AudioSourceScr* AudioLightweightManager::FadeOut(const SoundClipPtr& clip, int busId, float duration,
                                                 bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return FadeOut(clip, GetAudioBusScr(busId), duration, unscaleTime, fadeBehaviour);
}

// Writes the six overloads of one operation on a playing sound: by identifier, by clip on any bus,
// and by clip on a bus given as pointer, identifier, name or id. Op must be a method of
// AudioBusScr that takes a sound entry or a clip and nothing more, which is why FadeOut, with its
// extra arguments, is written out above.
#define ZORVIK_AUDIO_SOUND_OPERATION(Op)                                                                     \
    AudioSourceScr* AudioLightweightManager::Op(const AudioSoundIdentify& identify) {                        \
        return OnSound(identify, [](AudioBusScr& bus, const AudioSoundInfo* info) { return bus.Op(info); }); \
    }                                                                                                        \
    AudioSourceScr* AudioLightweightManager::Op(const SoundClipPtr& clip) {                                  \
        return OnClipAnyBus([&](AudioBusScr& bus) { return bus.Op(clip); });                                 \
    }                                                                                                        \
    AudioSourceScr* AudioLightweightManager::Op(const SoundClipPtr& clip, AudioBusScr* bus) {                \
        return OnClipBus(bus, [&](AudioBusScr& b) { return b.Op(clip); });                                   \
    }                                                                                                        \
    AudioSourceScr* AudioLightweightManager::Op(const SoundClipPtr& clip, const AudioBusIdentify& bus) {     \
        return Op(clip, GetAudioBusScr(bus));                                                                \
    }                                                                                                        \
    AudioSourceScr* AudioLightweightManager::Op(const SoundClipPtr& clip, const std::string& busName) {      \
        return Op(clip, GetAudioBusScr(busName));                                                            \
    }                                                                                                        \
    AudioSourceScr* AudioLightweightManager::Op(const SoundClipPtr& clip, int busId) {                       \
        return Op(clip, GetAudioBusScr(busId));                                                              \
    }
// Each use expands to complete function definitions, so no semicolon follows. An operation added
// here also needs its two forms on the bus and its declarations in the class.
ZORVIK_AUDIO_SOUND_OPERATION(Release)
ZORVIK_AUDIO_SOUND_OPERATION(Lock)
ZORVIK_AUDIO_SOUND_OPERATION(Unlock)
ZORVIK_AUDIO_SOUND_OPERATION(Pause)
ZORVIK_AUDIO_SOUND_OPERATION(Resume)
ZORVIK_AUDIO_SOUND_OPERATION(Stop)
ZORVIK_AUDIO_SOUND_OPERATION(StopFade)
#undef ZORVIK_AUDIO_SOUND_OPERATION

// --- whole buses

AudioBusScr* AudioLightweightManager::OnBus(AudioBusScr* bus, const std::function<void(AudioBusScr&)>& op) {
    // The bus comes back unchanged, null included, so the caller can chain further calls after
    // testing it.
    if (bus) op(*bus);
    return bus;
}

// Loops over the bus list itself and not a copy, so op must not add or remove buses.
void AudioLightweightManager::OnAllBuses(const std::function<void(AudioBusScr&)>& op) {
    for (AudioBusScr* bus : audioBusScrs)
        OnBus(bus, op);
}

// Does the same for whole buses. The operation name is joined to a suffix, so Pause yields
// Pause_AllBus and four overloads of Pause_Bus. Op stands for the bus method without arguments,
// which acts on the whole pool.
#define ZORVIK_AUDIO_BUS_OPERATION(Op)                                            \
    void AudioLightweightManager::Op##_AllBus() {                                 \
        OnAllBuses([](AudioBusScr& b) { b.Op(); });                               \
    }                                                                             \
    AudioBusScr* AudioLightweightManager::Op##_Bus(AudioBusScr* bus) {            \
        return OnBus(bus, [](AudioBusScr& b) { b.Op(); });                        \
    }                                                                             \
    AudioBusScr* AudioLightweightManager::Op##_Bus(const AudioBusIdentify& bus) { \
        return Op##_Bus(GetAudioBusScr(bus));                                     \
    }                                                                             \
    AudioBusScr* AudioLightweightManager::Op##_Bus(const std::string& busName) {  \
        return Op##_Bus(GetAudioBusScr(busName));                                 \
    }                                                                             \
    AudioBusScr* AudioLightweightManager::Op##_Bus(int busId) {                   \
        return Op##_Bus(GetAudioBusScr(busId));                                   \
    }
// The same seven operations as for single sounds. The fades need arguments and follow as ordinary
// methods.
ZORVIK_AUDIO_BUS_OPERATION(Release)
ZORVIK_AUDIO_BUS_OPERATION(Lock)
ZORVIK_AUDIO_BUS_OPERATION(Unlock)
ZORVIK_AUDIO_BUS_OPERATION(Pause)
ZORVIK_AUDIO_BUS_OPERATION(Resume)
ZORVIK_AUDIO_BUS_OPERATION(Stop)
ZORVIK_AUDIO_BUS_OPERATION(StopFade)
#undef ZORVIK_AUDIO_BUS_OPERATION

void AudioLightweightManager::FadeTo_AllBus(float volume, float duration, bool unscaleTime) {
    // Uses the bus's form without a sound, so it changes the voices already in the pools and
    // starts nothing new.
    OnAllBuses([=](AudioBusScr& b) { b.FadeTo(volume, duration, unscaleTime); });
}
// Returns the bus and not a voice, since the fade concerns the whole pool.
AudioBusScr* AudioLightweightManager::FadeTo_Bus(AudioBusScr* bus, float volume, float duration,
                                                 bool unscaleTime) {
    return OnBus(bus, [=](AudioBusScr& b) { b.FadeTo(volume, duration, unscaleTime); });
}
// An unknown bus gives null here and in the name and id forms, and no fade begins.
AudioBusScr* AudioLightweightManager::FadeTo_Bus(const AudioBusIdentify& bus, float volume, float duration,
                                                 bool unscaleTime) {
    return FadeTo_Bus(GetAudioBusScr(bus), volume, duration, unscaleTime);
}
AudioBusScr* AudioLightweightManager::FadeTo_Bus(const std::string& busName, float volume, float duration,
                                                 bool unscaleTime) {
    return FadeTo_Bus(GetAudioBusScr(busName), volume, duration, unscaleTime);
}
AudioBusScr* AudioLightweightManager::FadeTo_Bus(int busId, float volume, float duration, bool unscaleTime) {
    return FadeTo_Bus(GetAudioBusScr(busId), volume, duration, unscaleTime);
}

// Reaches the voices of the listed buses, idle ones included, as each bus goes through its whole
// pool.
void AudioLightweightManager::FadeIn_AllBus(float duration, bool unscaleTime) {
    OnAllBuses([=](AudioBusScr& b) { b.FadeIn(duration, unscaleTime); });
}
// Unlike FadeIn with a sound or clip, this loads nothing and takes no voice from the pool.
AudioBusScr* AudioLightweightManager::FadeIn_Bus(AudioBusScr* bus, float duration, bool unscaleTime) {
    return OnBus(bus, [=](AudioBusScr& b) { b.FadeIn(duration, unscaleTime); });
}
AudioBusScr* AudioLightweightManager::FadeIn_Bus(const AudioBusIdentify& bus, float duration,
                                                 bool unscaleTime) {
    return FadeIn_Bus(GetAudioBusScr(bus), duration, unscaleTime);
}
AudioBusScr* AudioLightweightManager::FadeIn_Bus(const std::string& busName, float duration,
                                                 bool unscaleTime) {
    return FadeIn_Bus(GetAudioBusScr(busName), duration, unscaleTime);
}
AudioBusScr* AudioLightweightManager::FadeIn_Bus(int busId, float duration, bool unscaleTime) {
    return FadeIn_Bus(GetAudioBusScr(busId), duration, unscaleTime);
}

// The fadeBehaviour value travels unchanged through the bus to each voice, where the fade is
// carried out.
void AudioLightweightManager::FadeOut_AllBus(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
    OnAllBuses([=](AudioBusScr& b) { b.FadeOut(duration, unscaleTime, fadeBehaviour); });
}
// To fade out one sound and leave the rest of the bus playing, use FadeOut with an identifier or a
// clip.
AudioBusScr* AudioLightweightManager::FadeOut_Bus(AudioBusScr* bus, float duration, bool unscaleTime,
                                                  FadeBehaviour fadeBehaviour) {
    return OnBus(bus, [=](AudioBusScr& b) { b.FadeOut(duration, unscaleTime, fadeBehaviour); });
}
AudioBusScr* AudioLightweightManager::FadeOut_Bus(const AudioBusIdentify& bus, float duration,
                                                  bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return FadeOut_Bus(GetAudioBusScr(bus), duration, unscaleTime, fadeBehaviour);
}
AudioBusScr* AudioLightweightManager::FadeOut_Bus(const std::string& busName, float duration,
                                                  bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return FadeOut_Bus(GetAudioBusScr(busName), duration, unscaleTime, fadeBehaviour);
}
// Finds the bus through the table, so it gives null if no entry has the id.
AudioBusScr* AudioLightweightManager::FadeOut_Bus(int busId, float duration, bool unscaleTime,
                                                  FadeBehaviour fadeBehaviour) {
    return FadeOut_Bus(GetAudioBusScr(busId), duration, unscaleTime, fadeBehaviour);
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
