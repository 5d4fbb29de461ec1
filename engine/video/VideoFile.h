#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/PcmData.h"
#include "engine/render/Image.h"

namespace engine {

// A video file (any container and codec FFmpeg reads: MP4/H.264, WebM/VP9, ...) decoded frame by
// frame into RGBA pictures, with its first sound track decoded whole. Frames come in order only:
// the intro plays straight through and never seeks.
class VideoFile {
  public:
    static constexpr std::string_view kExtensions[] = {".mp4", ".webm", ".mkv", ".mov", ".ogv"};

    // Whether a clip path names a video file (rather than a folder of frames).
    static bool IsVideoFileName(const std::string& path);

    // Nothing, with a reason, when the file is missing, unreadable or has no video stream.
    static std::unique_ptr<VideoFile> Open(const std::string& path, std::string& error);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    int Width() const;
    int Height() const;
    double Fps() const;
    // Seconds, from the container (or the stream); 0 when neither knows.
    double Length() const;
    bool HasAudio() const;

    // The next frame and its time in seconds; false at the end of the stream or on damage.
    bool ReadFrame(Image& out, double& seconds);
    // The first sound track as 16-bit PCM at its own rate, mono or stereo; nothing when the file
    // has none or it cannot be decoded.
    std::optional<PcmData> ReadAudio(std::string& error);

  private:
    struct Impl;
    explicit VideoFile(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
