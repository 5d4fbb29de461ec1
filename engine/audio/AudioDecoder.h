#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

// WAV (integer PCM of 8 to 32 bits, or float) and Ogg Vorbis into mono or stereo 16-bit PCM.
// Damaged or unsupported data is refused with a reason, never read past its end.
class AudioDecoder {
  public:
    // Picks the format by its magic bytes.
    static bool Decode(std::span<const uint8_t> bytes, PcmData& out, std::string& error);
    static bool DecodeWav(std::span<const uint8_t> bytes, PcmData& out, std::string& error);
    static bool DecodeOgg(std::span<const uint8_t> bytes, PcmData& out, std::string& error);
};

}  // namespace engine
