#include "ui/title/TitleData.h"

#include "engine/core/PlayerPrefs.h"

namespace GameFlows::Title {

namespace {
bool Read(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 1) == 1;
}
void Write(const char* key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    // A one-time step must stay done even if the game is killed right after it.
    engine::PlayerPrefs::Save();
}
}  // namespace

bool TitleData::ShowVideoIntro() {
    return Read(kShowVideoIntro);
}
void TitleData::ShowVideoIntro(bool value) {
    Write(kShowVideoIntro, value);
}
bool TitleData::ShowEULA() {
    return Read(kShowEULA);
}
void TitleData::ShowEULA(bool value) {
    Write(kShowEULA, value);
}

}  // namespace GameFlows::Title
