#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoFile.h"

namespace engine {

class AudioDevice;
class AudioSource;
class AudioClip;
class RenderDevice;
class Texture;

using VideoLogSink = std::function<void(const std::string&)>;

// Plays a video file (see VideoFile) or a frame-sequence clip (see VideoClip) into a texture it owns, with
// its sound track through an audio source. Time moves only with Update, so with no render device (or the null
// one) the player just keeps time and raises its events on the injected clock.
//
// Prepare (or Play) opens the clip on the next Update, which raises the prepared event (or
// the error event). Playback starts on that Update and advances on the following ones; the
// end of the clip raises the loop-point event, then playback stops on the last frame unless
// the player loops.
class VideoPlayer {
  public:
    static constexpr std::string_view kLogClipFailed = "Video: could not open clip ";
    static constexpr std::string_view kLogFrameFailed = "Video: could not read frame ";

    // Either device may be missing (headless).
    VideoPlayer(RenderDevice* render, AudioDevice* audio, VideoLogSink log = {});
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // A video file, or a folder holding "clip.json"; setting it stops and unprepares what was there.
    void SetClip(const std::string& folder);
    const std::string& ClipFolder() const { return folder_; }
    bool HasClip() const { return !folder_.empty(); }

    void Prepare();
    // Prepares first if needed; resumes when paused.
    void Play();
    void Pause();
    // Back to the start and unprepared: the texture and the sound are let go. No event.
    void Stop();
    // Jumps to the end: the loop-point event fires now and playback stops, looping or not.
    void Skip();

    bool IsPrepared() const { return clip_.has_value() || file_ != nullptr; }
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool IsLooping() const { return looping_; }

    double Time() const { return time_; }
    // 0 until prepared.
    double Length() const { return clip_ ? clip_->Length() : file_ ? fileLength_ : 0.0; }
    // The current frame; nothing until prepared with a render device.
    Texture* TargetTexture() const { return texture_.get(); }

    // One track when the clip has a sound track (also with no audio device), else none.
    int AudioTrackCount() const {
        return (clip_ && clip_->HasAudio()) || (file_ && file_->HasAudio()) ? 1 : 0;
    }
    bool CanSetDirectAudioVolume() const { return true; }
    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;

    void SetOnPrepared(std::function<void()> handler) { onPrepared_ = std::move(handler); }
    void SetOnError(std::function<void(const std::string&)> handler) { onError_ = std::move(handler); }
    void SetOnLoopPointReached(std::function<void()> handler) { onLoopPointReached_ = std::move(handler); }

    void Update(double dtSeconds);

  private:
    void FinishPrepare();
    bool PrepareFile(std::string& error);
    void ShowFileFrameAt(double seconds);
    bool RewindFile();
    void StartSound(std::shared_ptr<AudioClip> clip);
    void Start();
    void ReachEnd();
    void ShowFrame(int index);
    void Release();
    bool DrawsFrames() const;

    RenderDevice* render_;
    AudioDevice* audio_;
    VideoLogSink log_;
    std::string folder_;
    std::optional<VideoClip> clip_;
    std::unique_ptr<VideoFile> file_;
    double fileLength_ = 0;
    // The decoded frame due next, read one ahead so each update knows when to show it.
    Image nextFrame_;
    double nextFrameTime_ = 0;
    bool fileFramesEnded_ = true;
    std::unique_ptr<Texture> texture_;
    std::shared_ptr<AudioClip> soundClip_;
    std::unique_ptr<AudioSource> sound_;
    float volume_ = 1.0f;
    bool preparing_ = false;
    bool playRequested_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool looping_ = false;
    bool frameErrorReported_ = false;
    double time_ = 0;
    int shownFrame_ = -1;
    std::function<void()> onPrepared_;
    std::function<void(const std::string&)> onError_;
    std::function<void()> onLoopPointReached_;
};

}  // namespace engine
