#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice;
class AudioSystem;
struct PcmData;

// A sound as the game holds it: a file under assets/ with a load state. Its data is loaded at
// once (preload), on request (LoadAudioData: done at the next audio update), or, for a
// streamed clip, when a source first plays it.
class AudioClipAsset {
  public:
    enum class LoadState { Unloaded, Loading, Loaded, Failed };
    enum class LoadType { DecompressOnLoad, Streaming };

    static constexpr std::string_view kLogUnsafePath = "Audio: refused clip path ";

    // The clip of that asset path, made once per audio system (so one path is one clip).
    static std::shared_ptr<AudioClipAsset> Load(const std::string& assetPath, bool preload = false,
                                                LoadType type = LoadType::DecompressOnLoad);
    // A clip made from samples in memory (tests, generated tones); loaded at once.
    static std::shared_ptr<AudioClipAsset> FromPcm(const std::string& name, const PcmData& pcm);

    AudioClipAsset(std::string name, std::string assetPath, LoadType type, std::shared_ptr<AudioClip> clip);
    AudioClipAsset(const AudioClipAsset&) = delete;
    AudioClipAsset& operator=(const AudioClipAsset&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    LoadType loadType() const { return type_; }
    LoadState loadState() const;
    bool isLoaded() const { return loadState() == LoadState::Loaded; }
    // Seconds; 0 until loaded.
    float length() const;

    // Starts loading (Unloaded or Failed only); the data is there after the next audio update.
    bool LoadAudioData();
    // Lets the data go (Loaded or Loading); sources playing it stop.
    bool UnloadAudioData();

    // The device's clip (what sources play).
    const std::shared_ptr<AudioClip>& deviceClip() const { return clip_; }

  private:
    friend class AudioSystem;
    void FinishLoad(AudioDevice& device);

    std::string name_;
    std::string path_;
    LoadType type_;
    std::shared_ptr<AudioClip> clip_;
    bool loading_ = false;
};

}  // namespace engine
