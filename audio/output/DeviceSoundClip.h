#pragma once

#include <memory>
#include <string>

#include "audio/output/SoundClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace MyManager::GameElements::AudioSystem {

// A clip of the engine's audio device, named by its asset path.
class DeviceSoundClip : public SoundClip {
  public:
    DeviceSoundClip(engine::AudioDevice& device, std::shared_ptr<engine::AudioClip> clip,
                    std::string assetPath);

    // The asset path it was made from.
    const std::string& Name() const override { return assetPath_; }
    SoundClipLoadState LoadState() const override;
    bool IsStreamed() const override { return false; }
    // A real device decodes long clips in the background (Loading until a device update takes the
    // samples) and leaves short ones for their first play; the null device reads the header at once.
    void LoadAudioData() override;
    // Decodes here what is not loaded yet, or waits for the background decode.
    void WaitForAudioData() override;
    void UnloadAudioData() override;

    const std::shared_ptr<engine::AudioClip>& EngineClip() const { return clip_; }

  private:
    engine::AudioDevice& device_;
    std::shared_ptr<engine::AudioClip> clip_;
    std::string assetPath_;
};

}  // namespace MyManager::GameElements::AudioSystem
