#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// What a backend keeps for a clip's sound data (an OpenAL buffer, or nothing at all).
class AudioClipBuffer {
  public:
    virtual ~AudioClipBuffer() = default;
};

// Loading: its file is decoding in the background; it plays once loaded.
enum class AudioClipState { Unloaded, Loading, Loaded, Failed };

// A sound as sources play it. Made and loaded by an AudioDevice; shared by the sources that
// play it. Its data can be unloaded and loaded again from its file.
class AudioClip {
  public:
    AudioClip(std::string name, std::string path);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // The file it loads from; empty for a clip made from samples in memory.
    const std::string& Path() const { return path_; }
    AudioClipState State() const { return state_; }
    bool IsLoaded() const { return state_ == AudioClipState::Loaded; }

    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    size_t Frames() const { return frames_; }
    // Seconds; known once loaded, or once its header was read (the null device reads no more).
    double Length() const { return sampleRate_ > 0 ? static_cast<double>(frames_) / sampleRate_ : 0.0; }

    const AudioClipBuffer* Buffer() const { return buffer_.get(); }

  private:
    friend class AudioDevice;

    std::string name_;
    std::string path_;
    AudioClipState state_ = AudioClipState::Unloaded;
    int channels_ = 0;
    int sampleRate_ = 0;
    size_t frames_ = 0;
    std::unique_ptr<AudioClipBuffer> buffer_;
};

}  // namespace engine
