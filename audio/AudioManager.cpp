/*
 * Waits in a coroutine until the sound settings and the mixer are there, then subscribes to the
 * volume events and copies the current volumes to the mixer. From then on each event fades its
 * group to the stored volume. Losing focus pauses the buses and mutes the master group; regaining
 * it undoes both. The initialized flag gates all this: focus changes before LateStart has finished
 * are ignored.
 */
#include "audio/AudioManager.h"

#include <functional>

#include "audio/lightweight/AudioLightweightManager.h"
#include "audio/mixer/AudioMixerManager.h"
#include "audio/setting/AudioSettingManager.h"

namespace MyManager::GameElements::AudioSystem {
namespace {

using GameSetting::AudioSetting::AudioSettingData;
using GameSetting::AudioSetting::AudioSettingManager;
using LightweightSystem::AudioLightweightManager;
using MixerSystem::AudioMixerGroupType;
using MixerSystem::AudioMixerManager;

constexpr float kSettingFadeSeconds = 0.5f;
constexpr float kFocusFadeSeconds = 0.5f;

// Fades a group to the volume the settings hold for it now.
void FadeGroupToSetting(AudioMixerGroupType group, float (AudioSettingData::*volume)() const) {
    AudioMixerManager* mixer = AudioMixerManager::Instance();
    AudioSettingData* data = AudioSettingData::Instance();
    // The getter runs when the event fires, so the fade aims at the volume stored at that moment,
    // not at subscription time.
    if (mixer && data) mixer->FadeTo(group, (data->*volume)(), kSettingFadeSeconds, true);
}

}  // namespace

void AudioManager::LateAwake() {
    isDisableAudioWhenFocus = false;
    SetInitialized(false);
}

// LateStart uses the mixer and the data without null checks of its own, so both must stay part of
// this test.
bool AudioManager::SettingsReady() {
    AudioSettingManager* settings = AudioSettingManager::Instance();
    return settings && settings->IsInitialized() && AudioSettingData::Instance() &&
           AudioMixerManager::Instance();
}

void AudioManager::Start() {
    if (Instance() != this) return;  // a later copy is on its way out
    // The settings may still be loading on the first frame; starting on defaults would leave the
    // mixer at full volume for a player who switched the music off.
    StartCoroutine(TLateStartWhenReady());
}

engine::Task<void> AudioManager::TLateStartWhenReady() {
    std::function<bool()> ready = [] { return SettingsReady(); };
    co_await engine::WaitUntil(ready);
    LateStart();
}

void AudioManager::LateStart() {
    // LateStart is public and the coroutine calls it too; without this guard a second run would
    // subscribe every handler twice.
    if (IsInitialized() || !SettingsReady()) return;
    subscriptions.push_back(AudioSettingManager::OnChangeMasterVolume.Subscribe(
        [] { FadeGroupToSetting(AudioMixerGroupType::Master, &AudioSettingData::Master_Volume); }));
    subscriptions.push_back(AudioSettingManager::OnChangeBGMVolume.Subscribe(
        [] { FadeGroupToSetting(AudioMixerGroupType::BGM, &AudioSettingData::Bgm_Volume); }));
    subscriptions.push_back(AudioSettingManager::OnChangeSFXVolume.Subscribe(
        [] { FadeGroupToSetting(AudioMixerGroupType::SFX, &AudioSettingData::Sfx_Volume); }));
    subscriptions.push_back(AudioSettingManager::OnChangeUIVolume.Subscribe(
        [] { FadeGroupToSetting(AudioMixerGroupType::UI, &AudioSettingData::Ui_Volume); }));
    AudioMixerManager* mixer = AudioMixerManager::Instance();
    const AudioSettingData* data = AudioSettingData::Instance();
    // Set outright rather than faded, so the first sounds already play at the player's level.
    mixer->Set_Volume(AudioMixerGroupType::Master, data->Master_Volume());
    mixer->Set_Volume(AudioMixerGroupType::BGM, data->Bgm_Volume());
    mixer->Set_Volume(AudioMixerGroupType::SFX, data->Sfx_Volume());
    mixer->Set_Volume(AudioMixerGroupType::UI, data->Ui_Volume());
    SetInitialized(true);
}

void AudioManager::OnApplicationFocus(bool focus) {
    if (!IsInitialized() || IsQuitting()) return;
    // The second flag lets a return to focus through when the option was switched off while the
    // game was silenced; otherwise the sound would stay off.
    if (!enableDisableAudioWhenFocus && !isDisableAudioWhenFocus) return;
    AudioLightweightManager* library = AudioLightweightManager::Instance();
    AudioMixerManager* mixer = AudioMixerManager::Instance();
    if (!focus) {
        isDisableAudioWhenFocus = true;
        if (library) library->Pause_AllBus();
        if (mixer) {
            // A master fade-in still running would raise the sound again in the background.
            mixer->StopFade(AudioMixerGroupType::Master);
            mixer->Set_Volume(AudioMixerGroupType::Master, 0);
        }
        return;
    }
    // Cleared before the check below, so the flag drops even when the master is switched off and
    // nothing is raised again.
    isDisableAudioWhenFocus = false;
    const AudioSettingData* data = AudioSettingData::Instance();
    if (!data || !data->Master_Active()) return;
    if (library) library->Resume_AllBus();
    if (mixer) mixer->FadeTo(AudioMixerGroupType::Master, data->Master_Volume(), kFocusFadeSeconds, true);
}

}  // namespace MyManager::GameElements::AudioSystem
