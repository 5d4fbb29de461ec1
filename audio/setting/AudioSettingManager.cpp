/*
 * Turns volume and quality requests into updates of the saved sound record and the sound engine,
 * and announces them through static events. LateAwake takes the engine's configuration as the
 * baseline, and LateStart finds or creates the record; volume requests before that are ignored.
 * The manager holds only a raw pointer, since the settings record owns the data.
 */
#include "audio/setting/AudioSettingManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "audio/output/SoundEngine.h"
#include "engine/core/Log.h"
#include "framework/settings/GameSettingData.h"

namespace MyManager::GameSetting::AudioSetting {

using GameElements::AudioSystem::SoundEngine;
using GameElements::AudioSystem::SoundOutputConfiguration;

AudioSettingManager::Record* AudioSettingManager::AudioSettingData() {
    AudioSettingManager* manager = Instance();
    return manager ? manager->audioSettingData : nullptr;
}

void AudioSettingManager::LateAwake() {
    // Must run before any quality change, because a reset engine may read back the preset's values
    // instead of its own defaults. With no engine, the struct's defaults stay.
    if (SoundEngine* engine = SoundEngine::Current()) default_AudioConfiguration = engine->Configuration();
    // Each preset takes the baseline sample rate, so a quality change leaves the rate alone and a
    // rate set on a preset is overwritten.
    for (AudioConfiguration* preset :
         {&low_audioConfiguration, &medium_audioConfiguration, &high_audioConfiguration})
        preset->sampleRate = default_AudioConfiguration.sampleRate;
}

std::unique_ptr<AudioSettingManager::Record> AudioSettingManager::CreateNewData() {
    return std::make_unique<Record>();
}

// Needs a non-null record. It raises no event itself; LateStart announces the values afterwards.
void AudioSettingManager::ResetData() {
    Record& d = *audioSettingData;
    d.SetMaster_Active(true);
    d.SetMaster_Volume(1);
    d.SetBgm_Active(true);
    d.SetBgm_Volume(1);
    d.SetUi_Active(true);
    d.SetUi_Volume(1);
    d.SetSfx_Active(true);
    d.SetSfx_Volume(1);
    d.SetVoiceIn_Active(true);
    d.SetVoiceIn_Volume(1);
    d.SetVoiceOut_Active(true);
    d.SetVoiceOut_Volume(1);
}

void AudioSettingManager::LateStart() {
    if (!GameSettingData::Instance()) {
        engine::Log::Error(kLogNoSettingsRecord);
        return;
    }
    audioSettingData = GameSettingData::AudioSettingData();
    if (!audioSettingData) {
        // Ownership moves to the settings record first; the pointer is then read back from there,
        // and must be set before ResetData dereferences it.
        GameSettingData::SetAudioSettingData(CreateNewData());
        audioSettingData = GameSettingData::AudioSettingData();
        ResetData();
    }
    // Lets listeners that subscribed earlier pick up the loaded or fresh volumes.
    for (const engine::Event<>* event : {&OnChangeMasterVolume, &OnChangeBGMVolume, &OnChangeUIVolume,
                                         &OnChangeSFXVolume, &OnChangeVoiceInVolume, &OnChangeVoiceOutVolume})
        RaiseIfHeard(*event);
    SetInitialized(true);
}

void AudioSettingManager::RaiseIfHeard(const engine::Event<>& event) {
    if (event.HasListeners()) event.Invoke();
}

// Logs a std::exception from a handler so that it does not reach the caller; other exception types
// pass through.
void AudioSettingManager::RaiseLogged(const engine::Event<>& event) {
    try {
        event.Invoke();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(kLogHandlerFailed) + e.what());
    }
}

void AudioSettingManager::ChangeMasterVolume(float volume) {
    if (!audioSettingData) return;
    audioSettingData->SetMaster_Volume(volume);
    // The active flag follows the level: 0.5 stores active, 0 stores inactive. The event comes
    // last so that handlers read the new values.
    audioSettingData->SetMaster_Active(volume > 0);
    RaiseLogged(OnChangeMasterVolume);
}

// This and the volume methods below work like the master one, except that a handler's exception
// reaches the caller.
void AudioSettingManager::ChangeBGMVolume(float volume) {
    if (!audioSettingData) return;
    audioSettingData->SetBgm_Volume(volume);
    audioSettingData->SetBgm_Active(volume > 0);
    OnChangeBGMVolume.Invoke();
}

void AudioSettingManager::ChangeUIVolume(float volume) {
    if (!audioSettingData) return;
    audioSettingData->SetUi_Volume(volume);
    audioSettingData->SetUi_Active(volume > 0);
    OnChangeUIVolume.Invoke();
}

void AudioSettingManager::ChangeSFXVolume(float volume) {
    if (!audioSettingData) return;
    audioSettingData->SetSfx_Volume(volume);
    audioSettingData->SetSfx_Active(volume > 0);
    OnChangeSFXVolume.Invoke();
}

void AudioSettingManager::ChangeVoiceInVolume(float volume) {
    if (!audioSettingData) return;
    audioSettingData->SetVoiceIn_Volume(volume);
    audioSettingData->SetVoiceIn_Active(volume > 0);
    OnChangeVoiceInVolume.Invoke();
}

void AudioSettingManager::ChangeVoiceOutVolume(float volume) {
    if (!audioSettingData) return;
    audioSettingData->SetVoiceOut_Volume(volume);
    audioSettingData->SetVoiceOut_Active(volume > 0);
    OnChangeVoiceOutVolume.Invoke();
}

void AudioSettingManager::ChangeAudioQuality() {
    // Without a record the quality counts as Default, which picks no preset: the engine is not
    // reset and only the event is raised.
    const AudioQuality quality = audioSettingData ? audioSettingData->AudioQuality() : AudioQuality::Default;
    SoundOutputConfiguration out = default_AudioConfiguration;
    const AudioConfiguration* preset = nullptr;
    switch (quality) {
        case AudioQuality::Low:
            preset = &low_audioConfiguration;
            break;
        case AudioQuality::Medium:
            preset = &medium_audioConfiguration;
            break;
        case AudioQuality::High:
            preset = &high_audioConfiguration;
            break;
        case AudioQuality::Default:
            break;
    }
    if (preset) {
        out.speakerMode = preset->speakerMode;
        // The gain scales the baseline, not the current size, so repeated changes do not add up:
        // 0.5 on 1024 gives 512.
        out.dspBufferSize = static_cast<int>(preset->dspBufferSize_Gain *
                                             static_cast<float>(default_AudioConfiguration.dspBufferSize));
        out.sampleRate = preset->sampleRate;
        out.numRealVoices = preset->numRealVoices;
        out.numVirtualVoices = preset->numVirtualVoices;
    }
    // A gain of 10 on 1024 gives 10240, which is held to 8192; a voice count of 0 becomes 1.
    out.dspBufferSize = std::clamp(out.dspBufferSize, 32, 8192);
    out.numRealVoices = std::clamp(out.numRealVoices, 1, 512);
    out.numVirtualVoices = std::clamp(out.numVirtualVoices, 1, 512);
    if (preset) {
        if (SoundEngine* engine = SoundEngine::Current()) engine->Reset(out);
    }
    RaiseLogged(OnChangeAudioQuality);
}

}  // namespace MyManager::GameSetting::AudioSetting
