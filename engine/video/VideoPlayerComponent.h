#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Texture;
class VideoPlayer;

// A scene object's video player: plays a video file or clip folder under assets/ into a
// texture (show it with a RawImage), with its sound, on unscaled time. With no render device
// it only keeps time and raises its events.
class VideoPlayerComponent : public Component {
  public:
    static constexpr std::string_view kLogUnsafeClip = "Video: refused clip path ";

    bool playOnAwake = false;
    bool isLooping = false;
    Event<> prepareCompleted;
    Event<> started;
    Event<> loopPointReached;
    Event<const std::string&> errorReceived;

    VideoPlayerComponent();
    ~VideoPlayerComponent() override;

    // An asset path: a video file, or a folder holding "clip.json".
    void SetClip(const std::string& assetFolder);
    const std::string& clip() const { return clip_; }
    void Prepare();
    void Play();
    void Pause();
    void Stop();
    // Jumps to the end: loopPointReached is raised at once.
    void Skip();

    bool isPrepared() const;
    bool isPlaying() const;
    double time() const;
    double length() const;
    Texture* texture() const;
    // One track when the prepared clip has sound.
    int audioTrackCount() const;
    bool canSetDirectAudioVolume() const { return true; }
    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void Make();

    std::unique_ptr<VideoPlayer> player_;
    std::string clip_;
    bool wasPlaying_ = false;
};

}  // namespace engine
