/*
 * Finds entries in a sound table and hands them to the facade to be played or faded. Every
 * shortcut takes the same path: an identify, name or id is looked up here, then a small helper
 * fetches the facade and passes the entry on. The plain calls take the first match, while the
 * _Randomize calls gather all matches and draw one. Lookups return pointers into audioSoundInfos,
 * so they hold only as long as that vector is neither resized nor replaced.
 */
#include "audio/lightweight/AudioSoundAsset.h"

#include "audio/lightweight/AudioLightweightManager.h"
#include "audio/lightweight/AudioNameHash.h"
#include "engine/core/Random.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// Name and id are set together so that they cannot drift apart; code that writes assetName
// directly has to renew assetId itself.
void AudioSoundAsset::OnInspectorGUI_Identify(const std::string& objectName) {
    assetName = objectName;
    assetId = AudioNameHash::Compute(objectName);
}

// A missing entry array and an empty one both count as 0, which lets the index check below cover
// the missing array as well.
int AudioSoundAsset::GetLength_AudioSoundInfos() const {
    return audioSoundInfos ? static_cast<int>(audioSoundInfos->size()) : 0;
}

// Valid indexes run from 0 to the length minus 1; anything else gives nullptr, so a loop may probe
// past the end.
AudioSoundInfo* AudioSoundAsset::GetAudioSoundInfo_Index(int index) {
    if (index < 0 || index >= GetLength_AudioSoundInfos()) return nullptr;
    return &(*audioSoundInfos)[static_cast<size_t>(index)];
}

// Ids need not be unique in a table: the first entry in stored order wins. GetAudioSoundInfos
// returns the others too.
AudioSoundInfo* AudioSoundAsset::GetAudioSoundInfo(int soundId) {
    if (!audioSoundInfos) return nullptr;
    for (AudioSoundInfo& info : *audioSoundInfos)
        if (info.soundId == soundId) return &info;
    return nullptr;
}

// Compares the text itself, not its hash, so it finds an entry even if its soundId was never
// computed. An empty name matches nothing, which keeps unnamed entries from being picked by
// accident.
AudioSoundInfo* AudioSoundAsset::GetAudioSoundInfo(const std::string& soundName) {
    if (!audioSoundInfos || soundName.empty()) return nullptr;
    for (AudioSoundInfo& info : *audioSoundInfos)
        if (info.soundName == soundName) return &info;
    return nullptr;
}

// Only soundId counts here: the identify's assetId and its names are not compared, so the caller
// must already have chosen the right table.
AudioSoundInfo* AudioSoundAsset::GetAudioSoundInfo(const AudioSoundIdentify& identify) {
    return GetAudioSoundInfo(identify.soundId);
}

// Keeps the stored order and every duplicate. Entries that share an id act as variants of one
// sound, and one listed twice is twice as likely to be drawn by PickRandom.
std::vector<AudioSoundInfo*> AudioSoundAsset::GetAudioSoundInfos(int soundId) {
    std::vector<AudioSoundInfo*> found;
    if (!audioSoundInfos) return found;
    for (AudioSoundInfo& info : *audioSoundInfos)
        if (info.soundId == soundId) found.push_back(&info);
    return found;
}

std::vector<AudioSoundInfo*> AudioSoundAsset::GetAudioSoundInfos(const std::string& soundName) {
    std::vector<AudioSoundInfo*> found;
    if (!audioSoundInfos || soundName.empty()) return found;
    for (AudioSoundInfo& info : *audioSoundInfos)
        if (info.soundName == soundName) found.push_back(&info);
    return found;
}

std::vector<AudioSoundInfo*> AudioSoundAsset::GetAudioSoundInfos(const AudioSoundIdentify& identify) {
    return GetAudioSoundInfos(identify.soundId);
}

// shared_from_this needs a shared_ptr that already owns this table; on a table built on the stack
// or with a bare new it throws std::bad_weak_ptr.
void AudioSoundAsset::Add() {
    if (auto* facade = AudioLightweightManager::Instance()) facade->AddSoundAsset(shared_from_this());
}

void AudioSoundAsset::Remove() {
    if (auto* facade = AudioLightweightManager::Instance()) facade->RemoveSoundAsset(shared_from_this());
}

// LoadSoundAsset is static and could be called without a facade; the test makes this a no-op when
// there is none. It takes a bare pointer, so unlike Add it needs no shared owner.
void AudioSoundAsset::Load() {
    if (AudioLightweightManager::Instance()) AudioLightweightManager::LoadSoundAsset(this);
}

void AudioSoundAsset::Unload() {
    if (AudioLightweightManager::Instance()) AudioLightweightManager::UnloadSoundAsset(this);
}

namespace {
// These helpers keep the test for a facade in one place. They pass info on as it is, so a failed
// lookup reaches the facade as a null entry.
AudioSourceScr* PlayEntry(AudioSoundInfo* info) {
    auto* facade = AudioLightweightManager::Instance();
    return facade ? facade->Play(info) : nullptr;
}
AudioSourceScr* FadeToEntry(AudioSoundInfo* info, float volume, float duration, bool unscaleTime) {
    auto* facade = AudioLightweightManager::Instance();
    return facade ? facade->FadeTo(info, volume, duration, unscaleTime) : nullptr;
}
AudioSourceScr* FadeInEntry(AudioSoundInfo* info, float duration, bool unscaleTime) {
    auto* facade = AudioLightweightManager::Instance();
    return facade ? facade->FadeIn(info, duration, unscaleTime) : nullptr;
}
}  // namespace

// Each set of three overloads differs only in the lookup it uses; what happens to the entry
// afterwards is the same.
AudioSourceScr* AudioSoundAsset::Play(const AudioSoundIdentify& identify) {
    return PlayEntry(GetAudioSoundInfo(identify));
}
AudioSourceScr* AudioSoundAsset::Play(const std::string& soundName) {
    return PlayEntry(GetAudioSoundInfo(soundName));
}
AudioSourceScr* AudioSoundAsset::Play(int soundId) {
    return PlayEntry(GetAudioSoundInfo(soundId));
}

AudioSourceScr* AudioSoundAsset::FadeTo(const AudioSoundIdentify& identify, float volume, float duration,
                                        bool unscaleTime) {
    return FadeToEntry(GetAudioSoundInfo(identify), volume, duration, unscaleTime);
}
AudioSourceScr* AudioSoundAsset::FadeTo(const std::string& soundName, float volume, float duration,
                                        bool unscaleTime) {
    return FadeToEntry(GetAudioSoundInfo(soundName), volume, duration, unscaleTime);
}
AudioSourceScr* AudioSoundAsset::FadeTo(int soundId, float volume, float duration, bool unscaleTime) {
    return FadeToEntry(GetAudioSoundInfo(soundId), volume, duration, unscaleTime);
}

AudioSourceScr* AudioSoundAsset::FadeIn(const AudioSoundIdentify& identify, float duration,
                                        bool unscaleTime) {
    return FadeInEntry(GetAudioSoundInfo(identify), duration, unscaleTime);
}
AudioSourceScr* AudioSoundAsset::FadeIn(const std::string& soundName, float duration, bool unscaleTime) {
    return FadeInEntry(GetAudioSoundInfo(soundName), duration, unscaleTime);
}
AudioSourceScr* AudioSoundAsset::FadeIn(int soundId, float duration, bool unscaleTime) {
    return FadeInEntry(GetAudioSoundInfo(soundId), duration, unscaleTime);
}

// The drawn number is used directly as an index, so the upper limit of the integer Range must be
// exclusive: three entries need a draw from 0 to 2.
AudioSoundInfo* AudioSoundAsset::PickRandom(const std::vector<AudioSoundInfo*>& infos) {
    if (infos.empty()) return nullptr;
    return infos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(infos.size())))];
}

// No match ends here with nullptr and the facade is not called, unlike in the plain Play, which
// forwards the null entry.
AudioSourceScr* AudioSoundAsset::Play_Randomize(const std::vector<AudioSoundInfo*>& infos) {
    AudioSoundInfo* info = PickRandom(infos);
    return info ? PlayEntry(info) : nullptr;
}
AudioSourceScr* AudioSoundAsset::FadeTo_Randomize(const std::vector<AudioSoundInfo*>& infos, float volume,
                                                  float duration, bool unscaleTime) {
    AudioSoundInfo* info = PickRandom(infos);
    return info ? FadeToEntry(info, volume, duration, unscaleTime) : nullptr;
}
AudioSourceScr* AudioSoundAsset::FadeIn_Randomize(const std::vector<AudioSoundInfo*>& infos, float duration,
                                                  bool unscaleTime) {
    AudioSoundInfo* info = PickRandom(infos);
    return info ? FadeInEntry(info, duration, unscaleTime) : nullptr;
}

// Collects the matches anew on each call, so changes to the table count at once; the cost is one
// pass over all entries.
AudioSourceScr* AudioSoundAsset::Play_Randomize(const AudioSoundIdentify& identify) {
    return Play_Randomize(GetAudioSoundInfos(identify));
}
AudioSourceScr* AudioSoundAsset::Play_Randomize(const std::string& soundName) {
    return Play_Randomize(GetAudioSoundInfos(soundName));
}
AudioSourceScr* AudioSoundAsset::Play_Randomize(int soundId) {
    return Play_Randomize(GetAudioSoundInfos(soundId));
}

AudioSourceScr* AudioSoundAsset::FadeTo_Randomize(const AudioSoundIdentify& identify, float volume,
                                                  float duration, bool unscaleTime) {
    return FadeTo_Randomize(GetAudioSoundInfos(identify), volume, duration, unscaleTime);
}
AudioSourceScr* AudioSoundAsset::FadeTo_Randomize(const std::string& soundName, float volume, float duration,
                                                  bool unscaleTime) {
    return FadeTo_Randomize(GetAudioSoundInfos(soundName), volume, duration, unscaleTime);
}
AudioSourceScr* AudioSoundAsset::FadeTo_Randomize(int soundId, float volume, float duration,
                                                  bool unscaleTime) {
    return FadeTo_Randomize(GetAudioSoundInfos(soundId), volume, duration, unscaleTime);
}

AudioSourceScr* AudioSoundAsset::FadeIn_Randomize(const AudioSoundIdentify& identify, float duration,
                                                  bool unscaleTime) {
    return FadeIn_Randomize(GetAudioSoundInfos(identify), duration, unscaleTime);
}
AudioSourceScr* AudioSoundAsset::FadeIn_Randomize(const std::string& soundName, float duration,
                                                  bool unscaleTime) {
    return FadeIn_Randomize(GetAudioSoundInfos(soundName), duration, unscaleTime);
}
AudioSourceScr* AudioSoundAsset::FadeIn_Randomize(int soundId, float duration, bool unscaleTime) {
    return FadeIn_Randomize(GetAudioSoundInfos(soundId), duration, unscaleTime);
}

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
