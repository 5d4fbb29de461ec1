#pragma once

namespace MyManager::GameElements::AudioSystem {

// Volume conversions between the linear scale of sources and the decibels of the mixer.
class AudioUtilities {
  public:
    // -144 for 0, else 20 log10(linear), not clamped.
    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float decibels);
};

}  // namespace MyManager::GameElements::AudioSystem
