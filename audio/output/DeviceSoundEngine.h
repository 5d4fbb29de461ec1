#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "audio/output/DeviceSoundMixer.h"
#include "audio/output/SoundEngine.h"
#include "engine/audio/AudioDevice.h"

namespace MyManager::GameElements::AudioSystem {

// The sound library on the engine's audio device (real or null). The device's Update must run
// once a frame; whoever owns the device does that.
class DeviceSoundEngine : public SoundEngine {
  public:
    static constexpr std::string_view kLogOutputReset =
        "Audio: output configuration stored; the device keeps its own";

    explicit DeviceSoundEngine(engine::AudioDevice& device);

    std::unique_ptr<SoundOutput> CreateOutput() override;
    // Clips are named, not loaded; their data loads on request.
    SoundClipPtr Clip(const std::string& assetPath) override;
    SoundMixer& Mixer() override { return mixer_; }
    bool IsPaused() const override { return device_.ListenerPaused(); }
    SoundOutputConfiguration Configuration() const override { return configuration_; }
    void Reset(const SoundOutputConfiguration& configuration) override;

    engine::AudioDevice& Device() { return device_; }

  private:
    engine::AudioDevice& device_;
    DeviceSoundMixer mixer_;
    SoundOutputConfiguration configuration_;
    std::map<std::string, SoundClipPtr> clips_;
};

}  // namespace MyManager::GameElements::AudioSystem
