#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/lightweight/AudioSoundIdentify.h"
#include "audio/lightweight/AudioSoundInfo.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

class AudioSourceScr;

// One sound table: a named list of sound entries. Made by the asset reader (always shared, so it
// can register itself with the facade).
class AudioSoundAsset : public std::enable_shared_from_this<AudioSoundAsset> {
  public:
    std::string assetName;
    int assetId = 0;
    // Missing when the table was saved without an entry array.
    std::optional<std::vector<AudioSoundInfo>> audioSoundInfos;

    const std::string& AssetName() const { return assetName; }
    int AssetId() const { return assetId; }

    // Sets the name to the asset's own name and the id to its hash.
    void OnInspectorGUI_Identify(const std::string& objectName);

    // Lookups; nothing (or an empty list) without an entry array.
    int GetLength_AudioSoundInfos() const;
    AudioSoundInfo* GetAudioSoundInfo_Index(int index);
    AudioSoundInfo* GetAudioSoundInfo(int soundId);
    AudioSoundInfo* GetAudioSoundInfo(const std::string& soundName);
    AudioSoundInfo* GetAudioSoundInfo(const AudioSoundIdentify& identify);
    std::vector<AudioSoundInfo*> GetAudioSoundInfos(int soundId);
    std::vector<AudioSoundInfo*> GetAudioSoundInfos(const std::string& soundName);
    std::vector<AudioSoundInfo*> GetAudioSoundInfos(const AudioSoundIdentify& identify);

    // Shortcuts into the facade; nothing when there is none.
    void Add();
    void Remove();
    void Load();
    void Unload();
    AudioSourceScr* Play(const AudioSoundIdentify& identify);
    AudioSourceScr* Play(const std::string& soundName);
    AudioSourceScr* Play(int soundId);
    AudioSourceScr* FadeTo(const AudioSoundIdentify& identify, float volume, float duration,
                           bool unscaleTime);
    AudioSourceScr* FadeTo(const std::string& soundName, float volume, float duration, bool unscaleTime);
    AudioSourceScr* FadeTo(int soundId, float volume, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(const AudioSoundIdentify& identify, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(const std::string& soundName, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(int soundId, float duration, bool unscaleTime);

    // The same on one of every matching entry, picked at random.
    AudioSourceScr* Play_Randomize(const AudioSoundIdentify& identify);
    AudioSourceScr* Play_Randomize(const std::string& soundName);
    AudioSourceScr* Play_Randomize(int soundId);
    AudioSourceScr* FadeTo_Randomize(const AudioSoundIdentify& identify, float volume, float duration,
                                     bool unscaleTime);
    AudioSourceScr* FadeTo_Randomize(const std::string& soundName, float volume, float duration,
                                     bool unscaleTime);
    AudioSourceScr* FadeTo_Randomize(int soundId, float volume, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn_Randomize(const AudioSoundIdentify& identify, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn_Randomize(const std::string& soundName, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn_Randomize(int soundId, float duration, bool unscaleTime);
    static AudioSourceScr* Play_Randomize(const std::vector<AudioSoundInfo*>& infos);
    static AudioSourceScr* FadeTo_Randomize(const std::vector<AudioSoundInfo*>& infos, float volume,
                                            float duration, bool unscaleTime);
    static AudioSourceScr* FadeIn_Randomize(const std::vector<AudioSoundInfo*>& infos, float duration,
                                            bool unscaleTime);

  private:
    // One entry drawn uniformly; nothing for an empty list.
    static AudioSoundInfo* PickRandom(const std::vector<AudioSoundInfo*>& infos);
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
