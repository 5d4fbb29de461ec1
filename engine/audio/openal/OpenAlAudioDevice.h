#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class OpenAlContext;

// Sound through OpenAL Soft: one OpenAL buffer per clip, one OpenAL source per source.
class OpenAlAudioDevice : public AudioDevice {
  public:
    static constexpr std::string_view kLogOutOfSources =
        "Audio: out of OpenAL sources, a source stays silent";

    // Nothing when the device does not open.
    static std::unique_ptr<OpenAlAudioDevice> Open(const std::string& deviceName, AudioLogSink log);

    AudioBackend Kind() const override { return AudioBackend::Real; }
    std::unique_ptr<AudioSource> CreateSource() override;
    const std::string& DeviceName() const;

  protected:
    std::unique_ptr<AudioClipBuffer> Upload(const PcmData& pcm, std::string& error) override;
    void ListenerVolumeChanged(float volume) override;

  private:
    OpenAlAudioDevice(std::shared_ptr<OpenAlContext> context, AudioLogSink log);

    std::shared_ptr<OpenAlContext> context_;
    bool reportedOutOfSources_ = false;
};

}  // namespace engine
