#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PcmData.h"

namespace engine {

class ClipDecoder;
struct AudioHub;

enum class AudioBackend { Real, Null };

// Where the device layer writes its few log lines; the engine log is plugged in here.
using AudioLogSink = std::function<void(const std::string&)>;

// Sound output: clips, sources, the mixer and the listener. The real backend is OpenAL Soft;
// the null backend plays nothing but keeps every source's time exactly, so tests can step it.
// Call Update once a frame with the unscaled frame time.
class AudioDevice {
  public:
    static constexpr std::string_view kLogFallbackToNull =
        "Audio: no sound device could be opened, sound is off";
    static constexpr std::string_view kLogClipFailed = "Audio: could not load clip ";

    // Real falls back to Null (and logs kLogFallbackToNull once) when no device opens.
    // deviceName picks an OpenAL output; empty is the system's default.
    static std::unique_ptr<AudioDevice> Create(AudioBackend kind, AudioLogSink log = {},
                                               const std::string& deviceName = {});

    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    virtual AudioBackend Kind() const = 0;

    // Loads a WAV or Ogg Vorbis file. The clip is always given; a file that fails leaves it
    // Failed (and logged). loadData false only names the clip; LoadClipData loads it later.
    // The null device reads only the file's header: it needs a clip's length, never its samples.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path, bool loadData = true);
    std::shared_ptr<AudioClip> CreateClip(const std::string& name, const PcmData& pcm);
    // Loads (again) from the clip's file; true when loaded after the call. A clip still loading
    // in the background is finished here (decoded at once if its turn has not come yet).
    bool LoadClipData(AudioClip& clip);
    // Starts loading without waiting: the clip is Loading until an Update (or LoadClipData)
    // finds its decode done. On the null device the header is read at once instead.
    void LoadClipDataInBackground(const std::shared_ptr<AudioClip>& clip);
    // Readies a clip to play soon without holding the caller up: a long one (music) starts
    // decoding in the background; a short one only has its header read, so its length is known,
    // and is decoded by the LoadClipData of its first play, in a millisecond or two.
    void PrepareClipData(const std::shared_ptr<AudioClip>& clip);
    static constexpr double kBackgroundDecodeFromSeconds = 5.0;
    // Sources playing the clip are stopped first; a background load is dropped.
    void UnloadClipData(AudioClip& clip);

    virtual std::unique_ptr<AudioSource> CreateSource() = 0;

    AudioMixer& Mixer();
    const AudioMixer& Mixer() const;

    // Linear 0..1 over everything.
    void SetListenerVolume(float volume);
    float ListenerVolume() const;
    // Freezes every source (and every delay) without changing their states.
    void SetListenerPaused(bool paused);
    bool ListenerPaused() const;

    // Takes in the background loads that are done, then moves every source on by dt seconds.
    void Update(double dtSeconds);

  protected:
    explicit AudioDevice(AudioLogSink log);

    const std::shared_ptr<AudioHub>& Hub() const { return hub_; }
    void WriteLog(const std::string& line) const;
    // Hands decoded samples to the backend; nothing (with a reason) when it cannot take them.
    virtual std::unique_ptr<AudioClipBuffer> Upload(const PcmData& pcm, std::string& error) = 0;
    virtual void ListenerVolumeChanged(float) {}
    // False for a device that never sounds a sample, so files are only probed, never decoded.
    virtual bool NeedsSamples() const { return true; }

  private:
    struct PendingLoad;

    bool Fill(AudioClip& clip, const PcmData& pcm, std::string& error);
    static bool Describe(AudioClip& clip, const SoundInfo& info, std::string& error);
    bool TakeDecoded(AudioClip& clip, bool ok, const PcmData& pcm, std::string error);
    bool Failed(AudioClip& clip, const std::string& error);
    void TakeFinishedLoads();

    AudioLogSink log_;
    std::shared_ptr<AudioHub> hub_;
    std::unique_ptr<ClipDecoder> decoder_;
    std::vector<PendingLoad> pending_;
};

}  // namespace engine
