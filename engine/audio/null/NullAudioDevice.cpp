#include "engine/audio/null/NullAudioDevice.h"

#include "engine/audio/null/NullAudioSource.h"

namespace engine {

NullAudioDevice::NullAudioDevice(AudioLogSink log) : AudioDevice(std::move(log)) {}

std::unique_ptr<AudioSource> NullAudioDevice::CreateSource() {
    return std::make_unique<NullAudioSource>(Hub());
}

std::unique_ptr<AudioClipBuffer> NullAudioDevice::Upload(const PcmData&, std::string&) {
    // Only the clip's length matters here, and the clip keeps that itself.
    return std::make_unique<AudioClipBuffer>();
}

}  // namespace engine
