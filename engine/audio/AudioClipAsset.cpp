/*
 * Tracks a sound's load state for the game, while the AudioDevice fills and empties the clip
 * underneath. LoadAudioData only marks the asset and asks the AudioSystem for a load; FinishLoad
 * does the work later. Load and FromPcm need a current AudioSystem and return null without one.
 */
#include "engine/audio/AudioClipAsset.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/PcmData.h"
#include "engine/core/Log.h"

namespace engine {

AudioClipAsset::AudioClipAsset(std::string name, std::string assetPath, LoadType type,
                               std::shared_ptr<AudioClip> clip)
    : name_(std::move(name)), path_(std::move(assetPath)), type_(type), clip_(std::move(clip)) {}

std::shared_ptr<AudioClipAsset> AudioClipAsset::Load(const std::string& assetPath, bool preload,
                                                     LoadType type) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return nullptr;
    return audio->Clip(assetPath, preload, type);
}

std::shared_ptr<AudioClipAsset> AudioClipAsset::FromPcm(const std::string& name, const PcmData& pcm) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return nullptr;
    // The device clip gets no path either, so LoadAudioData cannot bring these samples back once
    // they are unloaded.
    return std::make_shared<AudioClipAsset>(name, std::string(), LoadType::DecompressOnLoad,
                                            audio->device().CreateClip(name, pcm));
}

AudioClipAsset::LoadState AudioClipAsset::loadState() const {
    // A request not yet served comes first, because the clip itself still reads Unloaded or
    // Failed.
    if (loading_) return LoadState::Loading;
    switch (clip_->State()) {
        case AudioClipState::Loaded:
            return LoadState::Loaded;
        case AudioClipState::Failed:
            return LoadState::Failed;
        case AudioClipState::Loading:
            return LoadState::Loading;
        case AudioClipState::Unloaded:
            break;
    }
    return LoadState::Unloaded;
}

float AudioClipAsset::length() const {
    return static_cast<float>(clip_->Length());
}

bool AudioClipAsset::LoadAudioData() {
    LoadState s = loadState();
    if (s == LoadState::Loaded || s == LoadState::Loading) return true;
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || clip_->Path().empty()) return false;
    loading_ = true;
    audio->RequestLoad(*this);
    return true;
}

bool AudioClipAsset::UnloadAudioData() {
    LoadState s = loadState();
    if (s != LoadState::Loaded && s != LoadState::Loading) return false;
    // Withdraws a request still waiting: FinishLoad then finds the flag clear and loads nothing.
    loading_ = false;
    if (AudioSystem* audio = AudioSystem::Current()) audio->device().UnloadClipData(*clip_);
    return true;
}

void AudioClipAsset::FinishLoad(AudioDevice& device) {
    if (!loading_) return;
    // Cleared before loading, so that loadState reports the clip's own result, Failed included.
    loading_ = false;
    device.LoadClipData(*clip_);
}

}  // namespace engine
