/*
 * Presents an engine clip through the SoundClip interface, passing load, wait and unload requests
 * to the device and translating the clip's state. The device is held by reference and must outlive
 * this object; the clip is shared and must not be null.
 */
#include "audio/output/DeviceSoundClip.h"

#include <utility>

namespace MyManager::GameElements::AudioSystem {

DeviceSoundClip::DeviceSoundClip(engine::AudioDevice& device, std::shared_ptr<engine::AudioClip> clip,
                                 std::string assetPath)
    : device_(device), clip_(std::move(clip)), assetPath_(std::move(assetPath)) {}

SoundClipLoadState DeviceSoundClip::LoadState() const {
    switch (clip_->State()) {
        case engine::AudioClipState::Loaded:
            return SoundClipLoadState::Loaded;
        case engine::AudioClipState::Failed:
            return SoundClipLoadState::Failed;
        case engine::AudioClipState::Loading:
            return SoundClipLoadState::Loading;
        case engine::AudioClipState::Unloaded:
            // Leaves the switch for the shared return, so a state not listed here also counts as
            // Unloaded.
            break;
    }
    return SoundClipLoadState::Unloaded;
}

void DeviceSoundClip::LoadAudioData() {
    device_.PrepareClipData(clip_);
}

void DeviceSoundClip::WaitForAudioData() {
    // A clip that failed was just tried again by its load, or is left to the next request.
    const engine::AudioClipState state = clip_->State();
    // Both tests use the one state read above, as a background decode may change it in between. A
    // loaded clip needs no call.
    if (state == engine::AudioClipState::Unloaded || state == engine::AudioClipState::Loading)
        device_.LoadClipData(*clip_);
}

void DeviceSoundClip::UnloadAudioData() {
    device_.UnloadClipData(*clip_);
}

}  // namespace MyManager::GameElements::AudioSystem
