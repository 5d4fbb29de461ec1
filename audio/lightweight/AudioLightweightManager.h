#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/lightweight/AudioBusAsset.h"
#include "audio/lightweight/AudioBusIdentify.h"
#include "audio/lightweight/AudioBusScr.h"
#include "audio/lightweight/AudioSoundAsset.h"
#include "audio/lightweight/AudioSoundIdentify.h"
#include "audio/lightweight/AudioSoundInfo.h"
#include "audio/lightweight/AudioSourceScr.h"
#include "audio/lightweight/FadeBehaviour.h"
#include "engine/core/Task.h"
#include "framework/core/SingletonAbstract.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// Makes one bus object under the given parent (the bus template).
using AudioBusScrTemplate = std::function<AudioBusScr*(engine::Transform& parent)>;

// The one entry point of the sound library: one bus per bus-table entry, the registered sound
// tables, and every play, stop, pause, lock, release and fade, by whatever names the target.
// Every operation answers the voice (or bus) it acted on, or nothing.
class AudioLightweightManager : public SingletonAbstract<AudioLightweightManager> {
  public:
    // Editor-set; give them before the object becomes active.
    std::shared_ptr<AudioBusAsset> audioBusAsset;
    AudioBusScrTemplate audioBusScr_Prf;
    std::vector<std::shared_ptr<AudioSoundAsset>> audioSoundAssets;
    AudioSourceScrTemplate audioSourceScr_Prf;

    const AudioSourceScrTemplate& AudioSourceScr_Prf() const { return audioSourceScr_Prf; }
    void SetAudioSourceScr_Prf(AudioSourceScrTemplate voiceTemplate) {
        audioSourceScr_Prf = std::move(voiceTemplate);
    }
    const std::vector<AudioBusScr*>& AudioBusScrs() const { return audioBusScrs; }

    // Templates used when none was set: a bare bus object, and a voice with an engine source.
    static AudioBusScr* DefaultAudioBusScr(engine::Transform& parent);
    static AudioSourceScr* DefaultAudioSourceScr(engine::Transform& parent);

    void LateStart() override {}
    void Start() override;
    // Builds the buses again (the old bus objects stay).
    void Initialized();

    // --- registry and lookups
    void AddSoundAsset(const std::shared_ptr<AudioSoundAsset>& asset);
    void RemoveSoundAsset(const std::shared_ptr<AudioSoundAsset>& asset);
    AudioSoundAsset* GetAudioSoundAsset(int assetId) const;
    AudioSoundAsset* GetAudioSoundAsset(const std::string& assetName) const;
    AudioSoundAsset* GetAudioSoundAsset(const AudioSoundIdentify& identify) const;
    AudioSoundInfo* GetAudioSoundInfo(const AudioSoundIdentify& identify) const;
    AudioBusScr* GetAudioBusScr(int busId) const;
    AudioBusScr* GetAudioBusScr(const std::string& busName) const;
    AudioBusScr* GetAudioBusScr(const AudioBusIdentify& identify) const;
    AudioBusScr* GetAudioBusScr(const AudioSoundInfo* info) const;

    static bool CanPlayAudioClip(const SoundClipPtr& clip);
    static bool CanPlayAudioClip(const AudioSoundInfo* info);

    // --- clip data
    static void LoadClip(const SoundClipPtr& clip);
    static void LoadClip(const AudioSoundInfo* info);
    static void UnloadClip(const SoundClipPtr& clip);
    static void UnloadClip(const AudioSoundInfo* info);
    static void LoadSoundAsset(AudioSoundAsset* asset);
    static void UnloadSoundAsset(AudioSoundAsset* asset);
    void LoadSoundAsset(const AudioSoundIdentify& identify);
    void LoadSoundAsset(const std::string& assetName);
    void LoadSoundAsset(int assetId);
    void UnloadSoundAsset(const AudioSoundIdentify& identify);
    void UnloadSoundAsset(const std::string& assetName);
    void UnloadSoundAsset(int assetId);
    void LoadAllSoundAssets();
    void UnloadAllSoundAssets();

    // --- Play
    AudioSourceScr* Play(AudioSoundInfo* info);
    AudioSourceScr* Play(const AudioSoundIdentify& identify);
    AudioSourceScr* Play(AudioSoundAsset* asset, const AudioSoundIdentify& identify);
    AudioSourceScr* Play(AudioSoundAsset* asset, const std::string& soundName);
    AudioSourceScr* Play(AudioSoundAsset* asset, int soundId);
    AudioSourceScr* Play(const SoundClipPtr& clip, const AudioBusIdentify& bus, float volume, float pitch,
                         bool loop, float delay);
    AudioSourceScr* Play(const SoundClipPtr& clip, const std::string& busName, float volume, float pitch,
                         bool loop, float delay);
    AudioSourceScr* Play(const SoundClipPtr& clip, int busId, float volume, float pitch, bool loop,
                         float delay);

    // --- FadeTo
    AudioSourceScr* FadeTo(AudioSoundInfo* info, float volume, float duration, bool unscaleTime);
    AudioSourceScr* FadeTo(const AudioSoundIdentify& identify, float volume, float duration,
                           bool unscaleTime);
    AudioSourceScr* FadeTo(AudioSoundAsset* asset, const AudioSoundIdentify& identify, float volume,
                           float duration, bool unscaleTime);
    AudioSourceScr* FadeTo(AudioSoundAsset* asset, const std::string& soundName, float volume, float duration,
                           bool unscaleTime);
    AudioSourceScr* FadeTo(AudioSoundAsset* asset, int soundId, float volume, float duration,
                           bool unscaleTime);
    AudioSourceScr* FadeTo(const SoundClipPtr& clip, AudioBusScr* bus, float startVolume, float endVolume,
                           float pitch, bool loop, float delay, float duration, bool unscaleTime);
    AudioSourceScr* FadeTo(const SoundClipPtr& clip, const AudioBusIdentify& bus, float startVolume,
                           float endVolume, float pitch, bool loop, float delay, float duration,
                           bool unscaleTime);
    AudioSourceScr* FadeTo(const SoundClipPtr& clip, const std::string& busName, float startVolume,
                           float endVolume, float pitch, bool loop, float delay, float duration,
                           bool unscaleTime);
    AudioSourceScr* FadeTo(const SoundClipPtr& clip, int busId, float startVolume, float endVolume,
                           float pitch, bool loop, float delay, float duration, bool unscaleTime);

    // --- FadeIn
    AudioSourceScr* FadeIn(AudioSoundInfo* info, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(const AudioSoundIdentify& identify, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(AudioSoundAsset* asset, const AudioSoundIdentify& identify, float duration,
                           bool unscaleTime);
    AudioSourceScr* FadeIn(AudioSoundAsset* asset, const std::string& soundName, float duration,
                           bool unscaleTime);
    AudioSourceScr* FadeIn(AudioSoundAsset* asset, int soundId, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(const SoundClipPtr& clip, AudioBusScr* bus, float volume, float pitch, bool loop,
                           float delay, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(const SoundClipPtr& clip, const AudioBusIdentify& bus, float volume, float pitch,
                           bool loop, float delay, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(const SoundClipPtr& clip, const std::string& busName, float volume, float pitch,
                           bool loop, float delay, float duration, bool unscaleTime);
    AudioSourceScr* FadeIn(const SoundClipPtr& clip, int busId, float volume, float pitch, bool loop,
                           float delay, float duration, bool unscaleTime);

    // --- Cross
    AudioSourceScr* Cross(AudioSoundInfo* info, float duration, bool unscaleTime,
                          FadeBehaviour fadeBehaviour);
    AudioSourceScr* Cross(const AudioSoundIdentify& identify, float duration, bool unscaleTime,
                          FadeBehaviour fadeBehaviour);
    AudioSourceScr* Cross(AudioSoundAsset* asset, const AudioSoundIdentify& identify, float duration,
                          bool unscaleTime, FadeBehaviour fadeBehaviour);
    AudioSourceScr* Cross(AudioSoundAsset* asset, const std::string& soundName, float duration,
                          bool unscaleTime, FadeBehaviour fadeBehaviour);
    AudioSourceScr* Cross(AudioSoundAsset* asset, int soundId, float duration, bool unscaleTime,
                          FadeBehaviour fadeBehaviour);
    AudioSourceScr* Cross(const SoundClipPtr& clip, AudioBusScr* bus, float volume, float pitch, bool loop,
                          float delay, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);
    AudioSourceScr* Cross(const SoundClipPtr& clip, const AudioBusIdentify& bus, float volume, float pitch,
                          bool loop, float delay, float duration, bool unscaleTime,
                          FadeBehaviour fadeBehaviour);
    AudioSourceScr* Cross(const SoundClipPtr& clip, const std::string& busName, float volume, float pitch,
                          bool loop, float delay, float duration, bool unscaleTime,
                          FadeBehaviour fadeBehaviour);
    AudioSourceScr* Cross(const SoundClipPtr& clip, int busId, float volume, float pitch, bool loop,
                          float delay, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);

    // --- FadeOut of a playing sound
    AudioSourceScr* FadeOut(const AudioSoundIdentify& identify, float duration, bool unscaleTime,
                            FadeBehaviour fadeBehaviour);
    AudioSourceScr* FadeOut(const SoundClipPtr& clip, float duration, bool unscaleTime,
                            FadeBehaviour fadeBehaviour);
    AudioSourceScr* FadeOut(const SoundClipPtr& clip, AudioBusScr* bus, float duration, bool unscaleTime,
                            FadeBehaviour fadeBehaviour);
    AudioSourceScr* FadeOut(const SoundClipPtr& clip, const AudioBusIdentify& bus, float duration,
                            bool unscaleTime, FadeBehaviour fadeBehaviour);
    AudioSourceScr* FadeOut(const SoundClipPtr& clip, const std::string& busName, float duration,
                            bool unscaleTime, FadeBehaviour fadeBehaviour);
    AudioSourceScr* FadeOut(const SoundClipPtr& clip, int busId, float duration, bool unscaleTime,
                            FadeBehaviour fadeBehaviour);

    // --- Release, Lock, Unlock, Pause, Resume, Stop, StopFade of a playing sound
#define ZORVIK_AUDIO_SOUND_OPERATION(Op)                                       \
    AudioSourceScr* Op(const AudioSoundIdentify& identify);                    \
    AudioSourceScr* Op(const SoundClipPtr& clip);                              \
    AudioSourceScr* Op(const SoundClipPtr& clip, AudioBusScr* bus);            \
    AudioSourceScr* Op(const SoundClipPtr& clip, const AudioBusIdentify& bus); \
    AudioSourceScr* Op(const SoundClipPtr& clip, const std::string& busName);  \
    AudioSourceScr* Op(const SoundClipPtr& clip, int busId);
    ZORVIK_AUDIO_SOUND_OPERATION(Release)
    ZORVIK_AUDIO_SOUND_OPERATION(Lock)
    ZORVIK_AUDIO_SOUND_OPERATION(Unlock)
    ZORVIK_AUDIO_SOUND_OPERATION(Pause)
    ZORVIK_AUDIO_SOUND_OPERATION(Resume)
    ZORVIK_AUDIO_SOUND_OPERATION(Stop)
    ZORVIK_AUDIO_SOUND_OPERATION(StopFade)
#undef ZORVIK_AUDIO_SOUND_OPERATION

    // --- whole buses
#define ZORVIK_AUDIO_BUS_OPERATION(Op)                  \
    void Op##_AllBus();                                 \
    AudioBusScr* Op##_Bus(AudioBusScr* bus);            \
    AudioBusScr* Op##_Bus(const AudioBusIdentify& bus); \
    AudioBusScr* Op##_Bus(const std::string& busName);  \
    AudioBusScr* Op##_Bus(int busId);
    ZORVIK_AUDIO_BUS_OPERATION(Release)
    ZORVIK_AUDIO_BUS_OPERATION(Lock)
    ZORVIK_AUDIO_BUS_OPERATION(Unlock)
    ZORVIK_AUDIO_BUS_OPERATION(Pause)
    ZORVIK_AUDIO_BUS_OPERATION(Resume)
    ZORVIK_AUDIO_BUS_OPERATION(Stop)
    ZORVIK_AUDIO_BUS_OPERATION(StopFade)
#undef ZORVIK_AUDIO_BUS_OPERATION
    void FadeTo_AllBus(float volume, float duration, bool unscaleTime);
    AudioBusScr* FadeTo_Bus(AudioBusScr* bus, float volume, float duration, bool unscaleTime);
    AudioBusScr* FadeTo_Bus(const AudioBusIdentify& bus, float volume, float duration, bool unscaleTime);
    AudioBusScr* FadeTo_Bus(const std::string& busName, float volume, float duration, bool unscaleTime);
    AudioBusScr* FadeTo_Bus(int busId, float volume, float duration, bool unscaleTime);
    void FadeIn_AllBus(float duration, bool unscaleTime);
    AudioBusScr* FadeIn_Bus(AudioBusScr* bus, float duration, bool unscaleTime);
    AudioBusScr* FadeIn_Bus(const AudioBusIdentify& bus, float duration, bool unscaleTime);
    AudioBusScr* FadeIn_Bus(const std::string& busName, float duration, bool unscaleTime);
    AudioBusScr* FadeIn_Bus(int busId, float duration, bool unscaleTime);
    void FadeOut_AllBus(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);
    AudioBusScr* FadeOut_Bus(AudioBusScr* bus, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);
    AudioBusScr* FadeOut_Bus(const AudioBusIdentify& bus, float duration, bool unscaleTime,
                             FadeBehaviour fadeBehaviour);
    AudioBusScr* FadeOut_Bus(const std::string& busName, float duration, bool unscaleTime,
                             FadeBehaviour fadeBehaviour);
    AudioBusScr* FadeOut_Bus(int busId, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);

  protected:
    void LateAwake() override;

  private:
    using BusStart = std::function<AudioSourceScr*(AudioBusScr&)>;
    void Initialized_Buses();
    // Loads what is missing; a clip still loading afterwards makes the start wait for it.
    AudioSourceScr* StartEntry(AudioSoundInfo* info, const BusStart& start);
    AudioSourceScr* StartClip(const SoundClipPtr& clip, AudioBusScr* bus, const BusStart& start);
    std::shared_ptr<AudioSoundAsset> OwnerOf(const AudioSoundInfo* info) const;
    engine::Task<void> TStartWhenLoaded(std::vector<SoundClipPtr> clips, std::function<void()> start);
    using VoiceOperation = std::function<void(AudioSourceScr&)>;
    using BusVoiceOperation = std::function<AudioSourceScr*(AudioBusScr&)>;
    AudioSourceScr* OnSound(const AudioSoundIdentify& identify,
                            const std::function<AudioSourceScr*(AudioBusScr&, const AudioSoundInfo*)>& op);
    AudioSourceScr* OnClipAnyBus(const BusVoiceOperation& op);
    static AudioSourceScr* OnClipBus(AudioBusScr* bus, const BusVoiceOperation& op);
    static AudioBusScr* OnBus(AudioBusScr* bus, const std::function<void(AudioBusScr&)>& op);
    void OnAllBuses(const std::function<void(AudioBusScr&)>& op);

    std::vector<AudioBusScr*> audioBusScrs;
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
