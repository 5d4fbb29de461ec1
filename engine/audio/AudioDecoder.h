#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

// What a sound file's header tells without decoding a sample.
struct SoundInfo {
    int channels = 0;
    int sampleRate = 0;
    size_t frames = 0;

    double Length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// WAV (integer PCM of 8 to 32 bits, or float) and Ogg Vorbis into mono or stereo 16-bit PCM.
// Damaged or unsupported data is refused with a reason, never read past its end.
class AudioDecoder {
  public:
    // Picks the format by its magic bytes.
    static bool Decode(std::span<const uint8_t> bytes, PcmData& out, std::string& error);
    static bool DecodeWav(std::span<const uint8_t> bytes, PcmData& out, std::string& error);
    static bool DecodeOgg(std::span<const uint8_t> bytes, PcmData& out, std::string& error);

    // Channels, rate and length from the headers alone: the WAV chunks, or the first and last
    // Ogg pages. A fraction of a decode's cost; damage inside the audio goes unseen.
    static bool Probe(std::span<const uint8_t> bytes, SoundInfo& out, std::string& error);

    // The same for a file (at most 256 MiB).
    static bool DecodeFile(const std::string& path, PcmData& out, std::string& error);
    static bool ProbeFile(const std::string& path, SoundInfo& out, std::string& error);
};

}  // namespace engine
