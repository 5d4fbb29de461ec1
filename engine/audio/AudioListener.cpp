/*
 * Passes each call on to the device of the current AudioSystem, looked up anew every time; without
 * a current system, reads give full volume and not paused, and writes are dropped.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::volume() {
    AudioSystem* a = AudioSystem::Current();
    return a ? a->device().ListenerVolume() : 1.f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* a = AudioSystem::Current()) a->device().SetListenerVolume(volume);
}

bool AudioListener::pause() {
    AudioSystem* a = AudioSystem::Current();
    return a && a->device().ListenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* a = AudioSystem::Current()) a->device().SetListenerPaused(paused);
}

}  // namespace engine
