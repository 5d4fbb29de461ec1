#pragma once

namespace MyManager::GameSetting::AudioSetting {

// An output quality preset.
struct AudioConfiguration {
    int speakerMode = 2;           // raw 0, mono 1, stereo 2, quad 3, surround 4, 5.1 5, 7.1 6, prologic 7
    float dspBufferSize_Gain = 1;  // factor on the engine's default mixing-buffer length
    int sampleRate = 48000;
    int numRealVoices = 32;
    int numVirtualVoices = 512;
};

}  // namespace MyManager::GameSetting::AudioSetting
