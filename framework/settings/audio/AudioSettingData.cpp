#include "framework/settings/audio/AudioSettingData.h"

#include "framework/settings/GameSettingData.h"

namespace MyManager::GameSetting::AudioSetting {

AudioSettingData* AudioSettingData::Instance() {
    return GameSettingData::AudioSettingData();
}

void AudioSettingData::WriteJson(DataSystem::JsonFieldWriter& w) const {
    w.Write("audioQuality", audioQuality);
    w.Write("master_Active", master_Active);
    w.Write("master_Volume", master_Volume);
    w.Write("bgm_Active", bgm_Active);
    w.Write("bgm_Volume", bgm_Volume);
    w.Write("ui_Active", ui_Active);
    w.Write("ui_Volume", ui_Volume);
    w.Write("sfx_Active", sfx_Active);
    w.Write("sfx_Volume", sfx_Volume);
    w.Write("voiceIn_Active", voiceIn_Active);
    w.Write("voiceIn_Volume", voiceIn_Volume);
    w.Write("voiceOut_Active", voiceOut_Active);
    w.Write("voiceOut_Volume", voiceOut_Volume);
}

void AudioSettingData::ReadJson(const DataSystem::JsonFieldReader& r) {
    r.Read("audioQuality", audioQuality);
    r.Read("master_Active", master_Active);
    r.Read("master_Volume", master_Volume);
    r.Read("bgm_Active", bgm_Active);
    r.Read("bgm_Volume", bgm_Volume);
    r.Read("ui_Active", ui_Active);
    r.Read("ui_Volume", ui_Volume);
    r.Read("sfx_Active", sfx_Active);
    r.Read("sfx_Volume", sfx_Volume);
    r.Read("voiceIn_Active", voiceIn_Active);
    r.Read("voiceIn_Volume", voiceIn_Volume);
    r.Read("voiceOut_Active", voiceOut_Active);
    r.Read("voiceOut_Volume", voiceOut_Volume);
}

}  // namespace MyManager::GameSetting::AudioSetting
