/*
 * Backs the sound library with the engine's audio device, which is held by reference and must
 * outlive this object. Sources share the device's mixer, and clips come from a cache keyed by
 * asset path.
 */
#include "audio/output/DeviceSoundEngine.h"

#include <optional>

#include "audio/output/DeviceSoundClip.h"
#include "audio/output/DeviceSoundOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MyManager::GameElements::AudioSystem {

DeviceSoundEngine::DeviceSoundEngine(engine::AudioDevice& device) : device_(device), mixer_(device.Mixer()) {}

std::unique_ptr<SoundOutput> DeviceSoundEngine::CreateOutput() {
    return std::make_unique<DeviceSoundOutput>(device_.CreateSource(), device_.Mixer());
}

SoundClipPtr DeviceSoundEngine::Clip(const std::string& assetPath) {
    if (auto it = clips_.find(assetPath); it != clips_.end()) return it->second;
    // A path that does not resolve is not cached, so a later request looks it up again.
    std::optional<std::string> file = engine::Resources::PathOf(assetPath);
    if (!file) return nullptr;
    auto clip = std::make_shared<DeviceSoundClip>(device_, device_.LoadClip(*file, false), assetPath);
    // The cache's shared pointer keeps the clip alive for as long as this engine lives.
    clips_[assetPath] = clip;
    return clip;
}

void DeviceSoundEngine::Reset(const SoundOutputConfiguration& configuration) {
    // The device has no output settings to restart with; keep them so they read back.
    configuration_ = configuration;
    engine::Log::Info(kLogOutputReset);
}

}  // namespace MyManager::GameElements::AudioSystem
