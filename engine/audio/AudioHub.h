#pragma once

#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource;

// What a device and its sources share: the mixer, the listener and the list of live sources.
// Sources hold it too, so it (and the mixer groups they point at) outlives the device if need be.
struct AudioHub {
    AudioMixer mixer;
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    std::vector<AudioSource*> sources;
};

}  // namespace engine
