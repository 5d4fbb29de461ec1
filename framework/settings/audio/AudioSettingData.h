/*
 * Holds a quality level plus an on/off switch and a volume for the master, bgm, ui, sfx, voice-in
 * and voice-out channels. The accessors only read and store: a setter neither checks its value nor
 * changes any sound by itself. Fields presents the same members, with their names, to a callback,
 * so that code handling the whole record needs no list of its own.
 */
#pragma once

#include "framework/data/RecordFields.h"
#include "framework/settings/audio/AudioQuality.h"

namespace MyManager::GameSetting::AudioSetting {

// The player's sound settings, saved inside the settings record.
class AudioSettingData {
  public:
    // The record inside the loaded settings record (the audio settings manager holds the same one);
    // nothing before the settings are loaded and late-started.
    static AudioSettingData* Instance();

    // The enum is written with its namespace because this method has the same name and hides it
    // inside the class.
    AudioSetting::AudioQuality AudioQuality() const { return audioQuality; }
    void SetAudioQuality(AudioSetting::AudioQuality v) { audioQuality = v; }
    bool Master_Active() const { return master_Active; }
    // The switch and the volume are separate, so switching a channel off keeps its volume for when
    // it is switched on again.
    void SetMaster_Active(bool v) { master_Active = v; }
    float Master_Volume() const { return master_Volume; }
    // Stored as given, with no clamping; a caller that needs a range has to enforce it.
    void SetMaster_Volume(float v) { master_Volume = v; }
    bool Bgm_Active() const { return bgm_Active; }
    void SetBgm_Active(bool v) { bgm_Active = v; }
    float Bgm_Volume() const { return bgm_Volume; }
    void SetBgm_Volume(float v) { bgm_Volume = v; }
    bool Ui_Active() const { return ui_Active; }
    void SetUi_Active(bool v) { ui_Active = v; }
    float Ui_Volume() const { return ui_Volume; }
    void SetUi_Volume(float v) { ui_Volume = v; }
    bool Sfx_Active() const { return sfx_Active; }
    void SetSfx_Active(bool v) { sfx_Active = v; }
    float Sfx_Volume() const { return sfx_Volume; }
    void SetSfx_Volume(float v) { sfx_Volume = v; }
    bool VoiceIn_Active() const { return voiceIn_Active; }
    void SetVoiceIn_Active(bool v) { voiceIn_Active = v; }
    float VoiceIn_Volume() const { return voiceIn_Volume; }
    void SetVoiceIn_Volume(float v) { voiceIn_Volume = v; }
    bool VoiceOut_Active() const { return voiceOut_Active; }
    void SetVoiceOut_Active(bool v) { voiceOut_Active = v; }
    float VoiceOut_Volume() const { return voiceOut_Volume; }
    void SetVoiceOut_Volume(float v) { voiceOut_Volume = v; }

    // Self is deduced, so a const record hands out const references and a mutable one hands out
    // references the callback can write to. A new member must be added here too, or the callback
    // never sees it.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        // The callback sees these strings, not the member names, so renaming a member alone does
        // not change them.
        field("audioQuality", self.audioQuality);
        field("master_Active", self.master_Active);
        field("master_Volume", self.master_Volume);
        field("bgm_Active", self.bgm_Active);
        field("bgm_Volume", self.bgm_Volume);
        field("ui_Active", self.ui_Active);
        field("ui_Volume", self.ui_Volume);
        field("sfx_Active", self.sfx_Active);
        field("sfx_Volume", self.sfx_Volume);
        field("voiceIn_Active", self.voiceIn_Active);
        field("voiceIn_Volume", self.voiceIn_Volume);
        field("voiceOut_Active", self.voiceOut_Active);
        field("voiceOut_Volume", self.voiceOut_Volume);
    }

  private:
    // A newly constructed record has every channel on at volume 1.
    AudioSetting::AudioQuality audioQuality = AudioSetting::AudioQuality::Default;
    bool master_Active = true;
    float master_Volume = 1;
    bool bgm_Active = true;
    float bgm_Volume = 1;
    bool ui_Active = true;
    float ui_Volume = 1;
    bool sfx_Active = true;
    float sfx_Volume = 1;
    bool voiceIn_Active = true;
    float voiceIn_Volume = 1;
    bool voiceOut_Active = true;
    float voiceOut_Volume = 1;
};

}  // namespace MyManager::GameSetting::AudioSetting
