#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioHub.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/audio/openal/OpenAlAudioDevice.h"

namespace engine {

namespace {

// Sound files are small; a larger file is a mistake, not something to read into memory.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (size > kMaxFileBytes) {
        error = "file too large";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(in.gcount()) != bytes.size()) {
        error = "cannot read";
        return false;
    }
    return true;
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Create(AudioBackend kind, AudioLogSink log,
                                                 const std::string& deviceName) {
    if (kind == AudioBackend::Real) {
        if (auto real = OpenAlAudioDevice::Open(deviceName, log)) return real;
        if (log) log(std::string(kLogFallbackToNull));
    }
    return std::make_unique<NullAudioDevice>(std::move(log));
}

AudioDevice::AudioDevice(AudioLogSink log) : log_(std::move(log)), hub_(std::make_shared<AudioHub>()) {}

AudioDevice::~AudioDevice() {
    // Sources that outlive the device keep their state but stop sounding.
    for (AudioSource* source : hub_->sources)
        source->Stop();
}

std::shared_ptr<AudioClip> AudioDevice::LoadClip(const std::string& path, bool loadData) {
    auto clip = std::make_shared<AudioClip>(NameOf(path), path);
    if (loadData) LoadClipData(*clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioDevice::CreateClip(const std::string& name, const PcmData& pcm) {
    auto clip = std::make_shared<AudioClip>(name, std::string());
    std::string error;
    if (!Fill(*clip, pcm, error)) WriteLog(std::string(kLogClipFailed) + name + ": " + error);
    return clip;
}

bool AudioDevice::LoadClipData(AudioClip& clip) {
    if (clip.IsLoaded()) return true;
    if (clip.path_.empty()) return false;
    std::vector<uint8_t> bytes;
    PcmData pcm;
    std::string error;
    const bool ok = ReadFile(clip.path_, bytes, error) && AudioDecoder::Decode(bytes, pcm, error) &&
                    Fill(clip, pcm, error);
    if (!ok) {
        clip.state_ = AudioClipState::Failed;
        WriteLog(std::string(kLogClipFailed) + clip.path_ + ": " + error);
    }
    return ok;
}

bool AudioDevice::Fill(AudioClip& clip, const PcmData& pcm, std::string& error) {
    if ((pcm.channels != 1 && pcm.channels != 2) || pcm.sampleRate <= 0 || pcm.Frames() == 0) {
        error = "no samples, or not mono or stereo";
        clip.state_ = AudioClipState::Failed;
        return false;
    }
    std::unique_ptr<AudioClipBuffer> buffer = Upload(pcm, error);
    if (!buffer) {
        clip.state_ = AudioClipState::Failed;
        return false;
    }
    clip.buffer_ = std::move(buffer);
    clip.channels_ = pcm.channels;
    clip.sampleRate_ = pcm.sampleRate;
    clip.frames_ = pcm.Frames();
    clip.state_ = AudioClipState::Loaded;
    return true;
}

void AudioDevice::UnloadClipData(AudioClip& clip) {
    clip.state_ = AudioClipState::Unloaded;
    // Sources still hold the clip: they stop and let go of its backend data before it is freed.
    for (AudioSource* source : hub_->sources) {
        if (source->Clip().get() != &clip) continue;
        source->Stop();
        source->ClipChanged();
    }
    clip.buffer_.reset();
}

AudioMixer& AudioDevice::Mixer() {
    return hub_->mixer;
}
const AudioMixer& AudioDevice::Mixer() const {
    return hub_->mixer;
}

void AudioDevice::SetListenerVolume(float volume) {
    if (std::isnan(volume)) return;
    hub_->listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    ListenerVolumeChanged(hub_->listenerVolume);
}

float AudioDevice::ListenerVolume() const {
    return hub_->listenerVolume;
}

void AudioDevice::SetListenerPaused(bool paused) {
    if (hub_->listenerPaused == paused) return;
    hub_->listenerPaused = paused;
    for (AudioSource* source : hub_->sources)
        source->ListenerPauseChanged(paused);
}

bool AudioDevice::ListenerPaused() const {
    return hub_->listenerPaused;
}

void AudioDevice::Update(double dtSeconds) {
    for (AudioSource* source : hub_->sources) {
        source->Advance(dtSeconds);
        // Mixer volumes may have changed since the last frame.
        source->SettingsChanged();
    }
}

void AudioDevice::WriteLog(const std::string& line) const {
    if (log_) log_(line);
}

}  // namespace engine
