/*
 * Makes a sine tone of a given length in memory and can write the same samples as a WAV file, so
 * tests get sounds of chosen lengths.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/PcmData.h"

// A sine of that many seconds, 16-bit mono at 8 kHz.
inline engine::PcmData SineTone(double seconds) {
    engine::PcmData pcm;
    pcm.channels = 1;
    pcm.sampleRate = 8000;
    pcm.samples.resize(static_cast<size_t>(seconds * pcm.sampleRate));
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.1));
    return pcm;
}

// That tone as a WAV file.
inline void WriteWav(const std::string& path, double seconds) {
    engine::PcmData pcm = SineTone(seconds);
    std::ofstream out(path, std::ios::binary);
    // Numbers go out in the machine's own byte order; WAV wants little-endian, so this needs a
    // little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.samples.data()), bytes);
}
