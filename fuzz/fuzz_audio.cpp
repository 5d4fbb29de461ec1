// WAV and Ogg Vorbis sound files.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioDecoder.h"

// Both calls get the same bytes, and Probe runs whether or not Decode accepted them, since neither
// result is looked at.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PcmData pcm;
    std::string error;
    (void)engine::AudioDecoder::Decode(std::span<const uint8_t>(data, size), pcm, error);
    engine::SoundInfo info;
    (void)engine::AudioDecoder::Probe(std::span<const uint8_t>(data, size), info, error);
    return 0;
}
