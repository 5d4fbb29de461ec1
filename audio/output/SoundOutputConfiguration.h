#pragma once

namespace MyManager::GameElements::AudioSystem {

// The engine's output set-up, in the order its reset takes it.
struct SoundOutputConfiguration {
    int speakerMode = 2;  // raw 0, mono 1, stereo 2, quad 3, surround 4, 5.1 5, 7.1 6, prologic 7
    int dspBufferSize = 1024;
    int sampleRate = 48000;
    int numRealVoices = 32;
    int numVirtualVoices = 512;
};

}  // namespace MyManager::GameElements::AudioSystem
