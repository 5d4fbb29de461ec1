#pragma once

#include <memory>
#include <string>

#include "audio/output/SoundClip.h"
#include "audio/output/SoundMixer.h"
#include "audio/output/SoundOutput.h"
#include "audio/output/SoundOutputConfiguration.h"

namespace MyManager::GameElements::AudioSystem {

// What the sound library needs from the engine's audio: sources, clips by asset path, the mixer,
// the global pause and the output set-up. The application installs one at start-up; tests install
// their own. Without one, the library still runs and sounds nothing.
class SoundEngine {
  public:
    virtual ~SoundEngine() = default;

    static SoundEngine* Current();
    // The engine stays owned by the caller; pass nullptr to remove it.
    static void SetCurrent(SoundEngine* engine);

    virtual std::unique_ptr<SoundOutput> CreateOutput() = 0;
    // The clip of an asset path (relative to assets/); the same path gives the same clip. Its
    // data may still be unloaded. Nothing for a path that cannot be an asset.
    virtual SoundClipPtr Clip(const std::string& assetPath) = 0;
    virtual SoundMixer& Mixer() = 0;
    // The engine's global audio pause: every source holds while it is on.
    virtual bool IsPaused() const = 0;
    virtual SoundOutputConfiguration Configuration() const = 0;
    // Restarts the output with a new set-up.
    virtual void Reset(const SoundOutputConfiguration& configuration) = 0;
};

}  // namespace MyManager::GameElements::AudioSystem
