#pragma once

namespace engine {

// Mixer volumes are decibels, source and listener volumes linear 0..1.
class Decibel {
  public:
    // What a linear 0 becomes; 10^(-144/20) is far below anything a 16-bit sample can show.
    static constexpr float kSilence = -144.0f;

    // 20 log10(linear); kSilence for 0 or less. Not clamped above, so 2 gives about +6 dB.
    static float FromLinear(float linear);
    // 10^(dB / 20).
    static float ToLinear(float decibels);
};

}  // namespace engine
