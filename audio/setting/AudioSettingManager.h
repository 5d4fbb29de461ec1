#pragma once

#include <string_view>

#include "audio/output/SoundOutputConfiguration.h"
#include "audio/setting/AudioConfiguration.h"
#include "engine/core/Event.h"
#include "framework/core/SingletonAbstract.h"
#include "framework/settings/audio/AudioSettingData.h"

namespace MyManager::GameSetting::AudioSetting {

// Owns the player's sound settings (the record inside the settings record, saved with it), changes
// volumes on request and announces every change through a class-wide event.
class AudioSettingManager : public SingletonAbstract<AudioSettingManager> {
  public:
    using Record = AudioSetting::AudioSettingData;

    static constexpr std::string_view kLogNoSettingsRecord =
        "AudioSettingManager: the settings record is not loaded; audio settings not started";
    static constexpr std::string_view kLogHandlerFailed = "AudioSettingManager: a settings handler failed: ";

    // Editor-set presets.
    AudioConfiguration low_audioConfiguration;
    AudioConfiguration medium_audioConfiguration;
    AudioConfiguration high_audioConfiguration;

    static inline engine::Event<> OnChangeAudioQuality;
    static inline engine::Event<> OnChangeMasterVolume;
    static inline engine::Event<> OnChangeBGMVolume;
    static inline engine::Event<> OnChangeUIVolume;
    static inline engine::Event<> OnChangeSFXVolume;
    static inline engine::Event<> OnChangeVoiceInVolume;
    static inline engine::Event<> OnChangeVoiceOutVolume;

    // The registered manager's record; nothing before its late start.
    static Record* AudioSettingData();
    const GameElements::AudioSystem::SoundOutputConfiguration& Default_AudioConfiguration() const {
        return default_AudioConfiguration;
    }

    // Called by the settings manager's late start, once the settings record is loaded.
    void LateStart() override;

    void ChangeMasterVolume(float volume);
    void ChangeBGMVolume(float volume);
    void ChangeUIVolume(float volume);
    void ChangeSFXVolume(float volume);
    void ChangeVoiceInVolume(float volume);
    void ChangeVoiceOutVolume(float volume);
    void ChangeAudioQuality();

  protected:
    void LateAwake() override;

  private:
    static std::unique_ptr<Record> CreateNewData();
    void ResetData();
    static void RaiseIfHeard(const engine::Event<>& event);
    static void RaiseLogged(const engine::Event<>& event);

    GameElements::AudioSystem::SoundOutputConfiguration default_AudioConfiguration;
    Record* audioSettingData = nullptr;
};

}  // namespace MyManager::GameSetting::AudioSetting
