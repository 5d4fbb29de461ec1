#pragma once

#include <memory>
#include <string>

namespace MyManager::GameElements::AudioSystem {

enum class SoundClipLoadState { Unloaded, Loading, Loaded, Failed };

// A clip as the sound library sees it: the engine's clip asset and the state of its sample data.
// Clips are shared; two references name the same sound only when they point at the same object.
class SoundClip {
  public:
    virtual ~SoundClip() = default;

    virtual const std::string& Name() const = 0;
    virtual SoundClipLoadState LoadState() const = 0;
    // A streamed clip plays without its data being loaded first.
    virtual bool IsStreamed() const = 0;
    // Starts loading the sample data (it may already be loaded when the call returns).
    virtual void LoadAudioData() = 0;
    // Has the data loaded (or failed) when it returns, for engines that can: a load under way is
    // waited for, one not begun is done here. Other engines go on loading.
    virtual void WaitForAudioData() {}
    virtual void UnloadAudioData() = 0;
};

using SoundClipPtr = std::shared_ptr<SoundClip>;

}  // namespace MyManager::GameElements::AudioSystem
