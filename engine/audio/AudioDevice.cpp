/*
 * Loads and unloads clip data and drives the sources for a backend that uploads the samples. A
 * file is decoded at once, or by ClipDecoder while an entry waits in pending_ for Update or
 * LoadClipData to collect it. Both ways end in TakeDecoded, where Fill uploads the samples or
 * Failed logs the reason. A device that needs no samples only probes the header. Sources, mixer
 * and listener settings live in the shared hub.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioHub.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/audio/openal/OpenAlAudioDevice.h"

namespace engine {

namespace {

std::string NameOf(const std::string& path) {
    // Drops the folders and the last extension: "sfx/click.ogg" becomes "click".
    return std::filesystem::path(path).stem().string();
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Create(AudioBackend kind, AudioLogSink log,
                                                 const std::string& deviceName) {
    if (kind == AudioBackend::Real) {
        if (auto real = OpenAlAudioDevice::Open(deviceName, log)) return real;
        if (log) log(std::string(kLogFallbackToNull));
    }
    // The sink is moved only at its last use, since the fallback line above still needs it.
    return std::make_unique<NullAudioDevice>(std::move(log));
}

struct AudioDevice::PendingLoad {
    // Weak, so a load in progress does not keep alive a clip that nobody else holds.
    std::weak_ptr<AudioClip> clip;
    std::shared_ptr<ClipDecoder::Job> job;
};

AudioDevice::AudioDevice(AudioLogSink log) : log_(std::move(log)), hub_(std::make_shared<AudioHub>()) {}

AudioDevice::~AudioDevice() {
    // Sources that outlive the device keep their state but stop sounding.
    for (AudioSource* source : hub_->sources)
        source->Stop();
    // Clips that outlive it never hear from their background loads.
    for (PendingLoad& load : pending_)
        if (auto clip = load.clip.lock()) clip->state_ = AudioClipState::Unloaded;
}

// Returns a clip even when loading fails; its state then reads Failed.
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

// Returns with the clip Loaded or Failed, except for a clip without a path, which is left as it
// is. A Failed clip is tried again.
bool AudioDevice::LoadClipData(AudioClip& clip) {
    if (clip.IsLoaded()) return true;
    if (clip.path_.empty()) return false;
    auto pending = std::find_if(pending_.begin(), pending_.end(),
                                [&clip](const PendingLoad& load) { return load.clip.lock().get() == &clip; });
    if (pending != pending_.end()) {
        // The job is moved out before its entry is erased. Taking its result avoids decoding the
        // same file a second time.
        std::shared_ptr<ClipDecoder::Job> job = std::move(pending->job);
        pending_.erase(pending);
        ClipDecoder::Result result = decoder_->Finish(*job);
        return TakeDecoded(clip, result.ok, result.pcm, std::move(result.error));
    }
    std::string error;
    if (!NeedsSamples()) {
        SoundInfo info;
        // Failed always returns false, so it serves as the error branch for both the probe and
        // Describe.
        return (AudioDecoder::ProbeFile(clip.path_, info, error) && Describe(clip, info, error)) ||
               Failed(clip, error);
    }
    PcmData pcm;
    const bool ok = AudioDecoder::DecodeFile(clip.path_, pcm, error);
    return TakeDecoded(clip, ok, pcm, std::move(error));
}

void AudioDevice::LoadClipDataInBackground(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || clip->path_.empty()) return;
    if (clip->state_ == AudioClipState::Loaded || clip->state_ == AudioClipState::Loading) return;
    if (!NeedsSamples()) {
        // Reading a header is little work, so it is done right here and the clip never passes
        // through Loading.
        LoadClipData(*clip);
        return;
    }
    // Made on first use and before an entry is added. An entry in pending_ therefore implies a
    // decoder, which is why the other methods use decoder_ without a check.
    if (!decoder_) decoder_ = std::make_unique<ClipDecoder>();
    clip->state_ = AudioClipState::Loading;
    pending_.push_back({clip, decoder_->Start(clip->path_)});
}

// Starts decoding long clips ahead of time and leaves short ones Unloaded, with their length
// known, for a later LoadClipData. Null, pathless or already handled clips go straight to
// LoadClipDataInBackground, which sorts them out.
void AudioDevice::PrepareClipData(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || clip->path_.empty() || clip->state_ != AudioClipState::Unloaded || !NeedsSamples()) {
        LoadClipDataInBackground(clip);
        return;
    }
    // Unloading keeps the frame count, so a clip that was loaded before is not probed again.
    if (clip->frames_ == 0) {
        SoundInfo info;
        std::string error;
        // A header the probe cannot read goes to the decoder, which has the last word.
        if (AudioDecoder::ProbeFile(clip->path_, info, error)) {
            clip->channels_ = info.channels;
            clip->sampleRate_ = info.sampleRate;
            clip->frames_ = info.frames;
        }
    }
    if (clip->frames_ > 0 && clip->Length() < kBackgroundDecodeFromSeconds) return;
    LoadClipDataInBackground(clip);
}

// Fill runs only after a good decode. The error that gets logged is thus the decoder's own or the
// one Fill wrote.
bool AudioDevice::TakeDecoded(AudioClip& clip, bool ok, const PcmData& pcm, std::string error) {
    return (ok && Fill(clip, pcm, error)) || Failed(clip, error);
}

bool AudioDevice::Failed(AudioClip& clip, const std::string& error) {
    clip.state_ = AudioClipState::Failed;
    WriteLog(std::string(kLogClipFailed) + clip.path_ + ": " + error);
    return false;
}

void AudioDevice::TakeFinishedLoads() {
    // The index stays put after an erase, because the next entry moves into its place.
    for (size_t i = 0; i < pending_.size();) {
        if (!decoder_->Done(*pending_[i].job)) {
            ++i;
            continue;
        }
        PendingLoad load = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        ClipDecoder::Result result = decoder_->Finish(*load.job);
        // If the clip is gone by now, the decoded samples are simply dropped.
        if (auto clip = load.clip.lock()) TakeDecoded(*clip, result.ok, result.pcm, std::move(result.error));
    }
}

bool AudioDevice::Fill(AudioClip& clip, const PcmData& pcm, std::string& error) {
    const SoundInfo info{pcm.channels, pcm.sampleRate, pcm.Frames()};
    // Describe already marks the clip Loaded, so a failed upload has to set it to Failed again.
    if (!Describe(clip, info, error)) return false;
    std::unique_ptr<AudioClipBuffer> buffer = Upload(pcm, error);
    if (!buffer) {
        clip.state_ = AudioClipState::Failed;
        return false;
    }
    clip.buffer_ = std::move(buffer);
    return true;
}

bool AudioDevice::Describe(AudioClip& clip, const SoundInfo& info, std::string& error) {
    if ((info.channels != 1 && info.channels != 2) || info.sampleRate <= 0 || info.frames == 0) {
        error = "no samples, or not mono or stereo";
        clip.state_ = AudioClipState::Failed;
        return false;
    }
    clip.channels_ = info.channels;
    clip.sampleRate_ = info.sampleRate;
    clip.frames_ = info.frames;
    clip.state_ = AudioClipState::Loaded;
    return true;
}

void AudioDevice::UnloadClipData(AudioClip& clip) {
    std::erase_if(pending_, [&](const PendingLoad& load) {
        if (load.clip.lock().get() != &clip) return false;
        // The decoder must be told before the entry goes, or a later Update could no longer find
        // the job.
        decoder_->Cancel(*load.job);
        return true;
    });
    clip.state_ = AudioClipState::Unloaded;
    // Sources still hold the clip: they stop and let go of its backend data before it is freed.
    for (AudioSource* source : hub_->sources) {
        if (source->Clip().get() != &clip) continue;
        source->Stop();
        source->ClipChanged();
    }
    // Frees only the samples; channels, rate and frames remain, so Length still answers.
    clip.buffer_.reset();
}

AudioMixer& AudioDevice::Mixer() {
    return hub_->mixer;
}
const AudioMixer& AudioDevice::Mixer() const {
    return hub_->mixer;
}

void AudioDevice::SetListenerVolume(float volume) {
    // A clamp does not stop NaN, which would otherwise be stored and passed to the backend.
    if (std::isnan(volume)) return;
    hub_->listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    ListenerVolumeChanged(hub_->listenerVolume);
}

float AudioDevice::ListenerVolume() const {
    return hub_->listenerVolume;
}

void AudioDevice::SetListenerPaused(bool paused) {
    // Sources are told only about real changes, so pausing twice has no further effect.
    if (hub_->listenerPaused == paused) return;
    hub_->listenerPaused = paused;
    for (AudioSource* source : hub_->sources)
        source->ListenerPauseChanged(paused);
}

bool AudioDevice::ListenerPaused() const {
    return hub_->listenerPaused;
}

void AudioDevice::Update(double dtSeconds) {
    // Goes first, so that a clip whose decoding has finished is ready before its sources advance
    // in this update.
    TakeFinishedLoads();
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
