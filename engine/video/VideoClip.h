#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A video as the engine plays it: a folder of numbered PNG or JPEG frames with a small
// "clip.json" beside them:
//   { "fps": 24, "audio": "intro.ogg", "frames": ["0001.png", ...] }
// "audio" (a sound track) and "frames" are optional; without "frames" every .png, .jpg and
// .jpeg file of the folder is a frame, in name order. Names are plain file names inside the
// folder: a name with a path in it is refused.
class VideoClip {
  public:
    static constexpr std::string_view kDescriptionFile = "clip.json";

    // Nothing, with a reason, when the description is missing or wrong or there are no frames.
    static std::optional<VideoClip> Open(const std::string& folder, std::string& error);

    const std::string& Folder() const { return folder_; }
    double Fps() const { return fps_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }
    double Length() const { return frames_.size() / fps_; }
    const std::string& FramePath(int index) const { return frames_.at(static_cast<size_t>(index)); }
    // The frame on screen at a time; the last one from the end on.
    int FrameAt(double seconds) const;

    bool HasAudio() const { return !audio_.empty(); }
    const std::string& AudioPath() const { return audio_; }

  private:
    std::string folder_;
    double fps_ = 0;
    std::vector<std::string> frames_;
    std::string audio_;
};

}  // namespace engine
