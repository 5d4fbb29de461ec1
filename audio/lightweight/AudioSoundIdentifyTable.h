#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/lightweight/AudioSoundIdentify.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// The sound identifiers the game's components are given, by role ("bgm", "button", "collect"...),
// read from their JSON descriptor; a role holds one identify or a list.
class AudioSoundIdentifyTable {
  public:
    static constexpr std::string_view kDefaultPath = "data/audio_sound_identifies.json";
    static constexpr std::string_view kLogUnreadable = "AudioSoundIdentifyTable: unreadable descriptor ";
    static constexpr std::string_view kLogBadRole = "AudioSoundIdentifyTable: role left out: ";
    static constexpr std::string_view kLogUnknownRole = "AudioSoundIdentifyTable: no sound for role ";

    // Nothing (and a log line) for a missing or damaged file.
    static std::shared_ptr<AudioSoundIdentifyTable> Load(
        const std::string& assetPath = std::string(kDefaultPath));
    static std::shared_ptr<AudioSoundIdentifyTable> Parse(const std::string& text, const std::string& source);

    // The identify of a one-sound role (the first of a list); an empty one, logged, when missing.
    AudioSoundIdentify Get(const std::string& role) const;
    // Every identify of a role (one for a one-sound role); empty, logged, when missing.
    std::vector<AudioSoundIdentify> GetList(const std::string& role) const;
    bool Has(const std::string& role) const { return roles_.count(role) != 0; }
    const std::map<std::string, std::vector<AudioSoundIdentify>>& Roles() const { return roles_; }

  private:
    std::map<std::string, std::vector<AudioSoundIdentify>> roles_;
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
