#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "audio/lightweight/AudioBusAsset.h"
#include "audio/lightweight/AudioSoundAsset.h"

namespace MyManager::GameElements::AudioSystem::LightweightSystem {

// Reads the sound tables and the bus table from their JSON descriptors under assets/. Clips are
// named by asset path and taken from the current sound engine (their data is not loaded here).
// A damaged file gives nothing; a damaged entry is left out; each with a log line.
class AudioAssetReader {
  public:
    static constexpr std::string_view kLogUnreadable = "AudioAssetReader: unreadable descriptor ";
    static constexpr std::string_view kLogBadEntry = "AudioAssetReader: entry left out in ";
    static constexpr std::string_view kLogIdMismatch = "AudioAssetReader: stored id does not match the name ";

    static std::shared_ptr<AudioSoundAsset> LoadSoundAsset(const std::string& assetPath);
    static std::shared_ptr<AudioBusAsset> LoadBusAsset(const std::string& assetPath);
    // The same from descriptor text; source names the text in log lines.
    static std::shared_ptr<AudioSoundAsset> ParseSoundAsset(const std::string& text,
                                                            const std::string& source);
    static std::shared_ptr<AudioBusAsset> ParseBusAsset(const std::string& text, const std::string& source);
};

}  // namespace MyManager::GameElements::AudioSystem::LightweightSystem
