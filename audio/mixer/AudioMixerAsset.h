#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioMixer.h"

namespace MyManager::GameElements::AudioSystem::MixerSystem {

// The mixer's groups, their parents, own volumes and exposed parameters, read from a JSON
// descriptor and added to the engine's mixer.
class AudioMixerAsset {
  public:
    static constexpr std::string_view kDefaultPath = "data/audio_mixer.json";
    static constexpr std::string_view kLogUnreadable = "AudioMixerAsset: unreadable descriptor ";
    static constexpr std::string_view kLogBadGroup = "AudioMixerAsset: group left out: ";

    // Adds every group (in file order, parents first); false when the file cannot be read.
    static bool Build(engine::AudioMixer& mixer, const std::string& assetPath = std::string(kDefaultPath));
    static bool BuildFromText(engine::AudioMixer& mixer, const std::string& text, const std::string& source);

  private:
    static void AddGroup(engine::AudioMixer& mixer, const nlohmann::json& group, const std::string& source);
};

}  // namespace MyManager::GameElements::AudioSystem::MixerSystem
