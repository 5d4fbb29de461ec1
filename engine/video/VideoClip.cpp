/*
 * Turns a folder and its JSON description into a checked list of frame paths, and maps a time to a
 * frame. Open() stops at the first problem with a reason in error; it only gathers paths and does
 * not decode pictures or sound. A clip it returns has a rate above 0 and at least one frame, which
 * Length() and FrameAt() rely on.
 */
#include "engine/video/VideoClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr double kMaxFps = 240;
constexpr int kMaxFrames = 100000;

// A name that stays inside the clip's folder.
bool IsPlainFileName(const std::string& name) {
    // "." and ".." hold no separator and would pass the search below, yet they name folders.
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool IsFrameFile(const fs::path& path) {
    std::string ext = path.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which plain char can give for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

}  // namespace

std::optional<VideoClip> VideoClip::Open(const std::string& folder, std::string& error) {
    const fs::path dir(folder);
    auto text = engine::Files::ReadAll((dir / kDescriptionFile).string());
    if (!text) {
        error = "no " + std::string(kDescriptionFile);
        return std::nullopt;
    }
    const nlohmann::json desc = engine::JsonReader::Parse(*text);
    if (desc.is_discarded() || !desc.is_object()) {
        error = std::string(kDescriptionFile) + " is not a JSON object";
        return std::nullopt;
    }
    VideoClip clip;
    clip.folder_ = folder;

    const auto fps = desc.find("fps");
    // The type is tested first because get<double>() throws on a value that is not a number.
    if (fps == desc.end() || !fps->is_number() || !(fps->get<double>() > 0) || fps->get<double>() > kMaxFps) {
        error = "\"fps\" must be a number above 0 and at most 240";
        return std::nullopt;
    }
    clip.fps_ = fps->get<double>();

    if (const auto audio = desc.find("audio"); audio != desc.end()) {
        if (!audio->is_string() || !IsPlainFileName(audio->get<std::string>())) {
            error = "\"audio\" must be a file name in the clip's folder";
            return std::nullopt;
        }
        clip.audio_ = (dir / audio->get<std::string>()).string();
    }

    if (const auto frames = desc.find("frames"); frames != desc.end()) {
        if (!frames->is_array()) {
            error = "\"frames\" must be a list of file names";
            return std::nullopt;
        }
        // Listed frames keep their order and may repeat, so one picture can be held for several
        // frames.
        for (const auto& frame : *frames) {
            if (!frame.is_string() || !IsPlainFileName(frame.get<std::string>())) {
                error = "\"frames\" must be file names in the clip's folder";
                return std::nullopt;
            }
            clip.frames_.push_back((dir / frame.get<std::string>()).string());
        }
    } else {
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty range and ends as "no
        // frames" instead of an exception.
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.is_regular_file(ec) && IsFrameFile(entry.path()))
                clip.frames_.push_back(entry.path().string());
        }
        // Directory order is unspecified. The sort compares text, so "10.png" comes before
        // "2.png"; numbers need leading zeros to play in order.
        std::sort(clip.frames_.begin(), clip.frames_.end());
    }
    if (clip.frames_.empty()) {
        error = "no frames";
        return std::nullopt;
    }
    if (clip.frames_.size() > static_cast<size_t>(kMaxFrames)) {
        error = "too many frames";
        return std::nullopt;
    }
    return clip;
}

int VideoClip::FrameAt(double seconds) const {
    if (!(seconds > 0)) return 0;
    // The epsilon keeps 0.3 s at 10 fps on frame 3 despite rounding.
    const double index = std::floor(seconds * fps_ + 1e-9);
    // The limit is applied while the value is still a double, so a huge time cannot overflow the
    // int. With 48 frames at 24 fps, 1.05 s gives 25.2 and so frame 25, and 10 s gives frame 47.
    return static_cast<int>(std::min(index, static_cast<double>(frames_.size() - 1)));
}

}  // namespace engine
