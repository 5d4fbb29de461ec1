#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSourceComponent;
class World;

// The sound side of a world: the audio device (null unless a host installs a real one), the
// clips by path, and the per-frame step that finishes clip loads, pushes every audio source's
// settings and moves the device on by the frame's unscaled time.
class AudioSystem {
  public:
    // The current world's audio system; made with the null device on first use.
    static AudioSystem* Current();
    // Installs a system over that device for the world.
    static std::shared_ptr<AudioSystem> Install(World& world, std::unique_ptr<AudioDevice> device);

    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem();

    void Attach(World& world, const std::shared_ptr<AudioSystem>& self);
    void Update(double unscaledDt);

    AudioDevice& device() { return *device_; }
    AudioMixer& mixer() { return device_->Mixer(); }

    std::shared_ptr<AudioClipAsset> Clip(const std::string& assetPath, bool preload,
                                         AudioClipAsset::LoadType type);
    void RequestLoad(AudioClipAsset& clip);

    void Register(AudioSourceComponent* source);
    void Unregister(AudioSourceComponent* source);

  private:
    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, std::weak_ptr<AudioClipAsset>> clips_;
    std::vector<std::weak_ptr<AudioClipAsset>> loading_;
    std::vector<AudioSourceComponent*> sources_;
};

}  // namespace engine
