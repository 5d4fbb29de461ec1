#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing; every source keeps exact time from Update, so tests can step sound. Files are
// read for their headers only.
class NullAudioDevice : public AudioDevice {
  public:
    explicit NullAudioDevice(AudioLogSink log);

    AudioBackend Kind() const override { return AudioBackend::Null; }
    std::unique_ptr<AudioSource> CreateSource() override;

  protected:
    std::unique_ptr<AudioClipBuffer> Upload(const PcmData& pcm, std::string& error) override;
    bool NeedsSamples() const override { return false; }
};

}  // namespace engine
