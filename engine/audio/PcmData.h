#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Decoded sound: 16-bit signed samples, interleaved when stereo.
struct PcmData {
    int channels = 0;
    int sampleRate = 0;
    std::vector<int16_t> samples;

    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double Length() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

}  // namespace engine
