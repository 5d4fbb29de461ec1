/*
 * Opens an OpenAL context and makes clip buffers and sources on it, handing each a share of that
 * context so it stays open as long as they live. Each creation clears OpenAL's stored error,
 * generates one name and then reads the error to learn whether that worked. A source that fails is
 * replaced by a silent, timed one, while a failed upload returns null with a reason.
 */
#include "engine/audio/openal/OpenAlAudioDevice.h"

#include <AL/al.h>

#include "engine/audio/null/NullAudioSource.h"
#include "engine/audio/openal/OpenAlAudioSource.h"
#include "engine/audio/openal/OpenAlClipBuffer.h"
#include "engine/audio/openal/OpenAlContext.h"

namespace engine {

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const std::string& deviceName, AudioLogSink log) {
    std::shared_ptr<OpenAlContext> context = OpenAlContext::Open(deviceName);
    if (!context) return nullptr;
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(context), std::move(log)));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::shared_ptr<OpenAlContext> context, AudioLogSink log)
    : AudioDevice(std::move(log)), context_(std::move(context)) {}

const std::string& OpenAlAudioDevice::DeviceName() const {
    return context_->DeviceName();
}

std::unique_ptr<AudioSource> OpenAlAudioDevice::CreateSource() {
    // alGetError returns the stored error and clears it, so an older error is not mistaken for a
    // failure here.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() == AL_NO_ERROR) return std::make_unique<OpenAlAudioSource>(Hub(), context_, id);
    // Still a working source for the game: it keeps time, it just cannot be heard.
    if (!reportedOutOfSources_) WriteLog(std::string(kLogOutOfSources));
    // Set on the first failure, so the message is logged once per device.
    reportedOutOfSources_ = true;
    return std::make_unique<NullAudioSource>(Hub());
}

std::unique_ptr<AudioClipBuffer> OpenAlAudioDevice::Upload(const PcmData& pcm, std::string& error) {
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        error = "no OpenAL buffer";
        return nullptr;
    }
    const ALenum format = pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: 44100 stereo frames are 88200 samples, or 176400 bytes.
    alBufferData(id, format, pcm.samples.data(), static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)),
                 pcm.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // No object owns the buffer yet, so it has to be deleted here.
        alDeleteBuffers(1, &id);
        error = "OpenAL refused the samples";
        return nullptr;
    }
    return std::make_unique<OpenAlClipBuffer>(context_, id);
}

void OpenAlAudioDevice::ListenerVolumeChanged(float volume) {
    alListenerf(AL_GAIN, volume);
}

}  // namespace engine
