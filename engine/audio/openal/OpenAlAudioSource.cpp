/*
 * Drives one OpenAL source: the voice calls start, pause and stop it, and its state and offset are
 * read back to tell whether and where it plays. Settings pass through SettingsChanged, which
 * compares them with the values last sent. The shared context is still open while the destructor
 * frees the source.
 */
#include "engine/audio/openal/OpenAlAudioSource.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/openal/OpenAlClipBuffer.h"
#include "engine/audio/openal/OpenAlContext.h"

namespace engine {

OpenAlAudioSource::OpenAlAudioSource(std::shared_ptr<AudioHub> hub, std::shared_ptr<OpenAlContext> context,
                                     unsigned int id)
    : AudioSource(std::move(hub)), context_(std::move(context)), id_(id) {
    // Mixer groups may lift a sound above 0 dB.
    alSourcef(id_, AL_MAX_GAIN, 16.0f);
    // Positions are relative to the listener, so panning does not depend on where the listener is.
    alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
    SettingsChanged();
}

OpenAlAudioSource::~OpenAlAudioSource() {
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, 0);
    const ALuint id = id_;
    alDeleteSources(1, &id);
}

void OpenAlAudioSource::StartVoice() {
    // OpenAL rejects a buffer change on a playing or paused source, so it is stopped first.
    alSourceStop(id_);
    const auto* buffer = Clip() ? dynamic_cast<const OpenAlClipBuffer*>(Clip()->Buffer()) : nullptr;
    alSourcei(id_, AL_BUFFER, buffer ? static_cast<ALint>(buffer->Id()) : 0);
    SettingsChanged();
    if (buffer) alSourcePlay(id_);
}

void OpenAlAudioSource::PauseVoice() {
    alSourcePause(id_);
}

void OpenAlAudioSource::ResumeVoice() {
    ALint state = AL_STOPPED;
    alGetSourcei(id_, AL_SOURCE_STATE, &state);
    // Playing a stopped source would start it again from the beginning, so just a paused one is
    // resumed.
    if (state == AL_PAUSED) alSourcePlay(id_);
}

void OpenAlAudioSource::StopVoice() {
    alSourceStop(id_);
}

bool OpenAlAudioSource::AdvanceVoice(double) {
    ALint state = AL_STOPPED;
    alGetSourcei(id_, AL_SOURCE_STATE, &state);
    // A source that has not played yet is AL_INITIAL, and stopping leaves it so; a start without a
    // buffer therefore also counts as ended.
    return state == AL_STOPPED || state == AL_INITIAL;
}

double OpenAlAudioSource::VoicePosition() const {
    ALfloat seconds = 0;
    alGetSourcef(id_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioSource::ClipChanged() {
    alSourceStop(id_);
    // OpenAL will not delete a buffer while a source holds it, so the old clip's buffer is let go.
    alSourcei(id_, AL_BUFFER, 0);
}

void OpenAlAudioSource::SettingsChanged() {
    const float gain = MixGain();
    if (gain != gain_) {
        gain_ = gain;
        alSourcef(id_, AL_GAIN, gain);
    }
    if (Pitch() != pitch_) {
        pitch_ = Pitch();
        alSourcef(id_, AL_PITCH, pitch_);
    }
    const int loop = Loop() ? 1 : 0;
    if (loop != loop_) {
        loop_ = loop;
        alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    // Pan 0.6 gives the position (0.6, 0, -0.8), one unit away; the root needs pan within -1..1.
    if (StereoPan() != pan_) {
        pan_ = StereoPan();
        // On a half circle in front of the listener; mono clips pan, stereo clips play as recorded.
        alSource3f(id_, AL_POSITION, pan_, 0.0f, -std::sqrt(1.0f - pan_ * pan_));
    }
}

}  // namespace engine
