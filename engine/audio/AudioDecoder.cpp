#include "engine/audio/AudioDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr uint16_t kWavPcm = 1;
constexpr uint16_t kWavFloat = 3;
constexpr uint16_t kWavExtensible = 0xFFFE;
// Twenty minutes of 48 kHz stereo: anything bigger is not a sound effect or a music loop.
constexpr size_t kMaxSamples = size_t{48000} * 2 * 60 * 20;

uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
bool Tag(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

int16_t ToInt16(const uint8_t* p, uint16_t format, uint16_t bits) {
    if (format == kWavFloat) {
        double value;
        if (bits == 32) {
            float f;
            std::memcpy(&f, p, 4);
            value = f;
        } else {
            std::memcpy(&value, p, 8);
        }
        if (!std::isfinite(value)) value = 0;
        return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
    }
    switch (bits) {
        case 8:
            return static_cast<int16_t>((static_cast<int>(p[0]) - 128) << 8);
        case 16:
            return static_cast<int16_t>(ReadU16(p));
        case 24:
            return static_cast<int16_t>(ReadU16(p + 1));
        default:
            return static_cast<int16_t>(ReadU16(p + 2));
    }
}

struct WavFormat {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

bool ReadFormat(const uint8_t* p, uint32_t size, WavFormat& fmt, std::string& error) {
    if (size < 16) {
        error = "fmt chunk too short";
        return false;
    }
    fmt.format = ReadU16(p);
    fmt.channels = ReadU16(p + 2);
    fmt.sampleRate = ReadU32(p + 4);
    fmt.blockAlign = ReadU16(p + 12);
    fmt.bits = ReadU16(p + 14);
    if (fmt.format == kWavExtensible) {
        if (size < 26) {
            error = "extensible fmt chunk too short";
            return false;
        }
        fmt.format = ReadU16(p + 24);  // first two bytes of the sub-format GUID
    }
    if (fmt.format != kWavPcm && fmt.format != kWavFloat) {
        error = "unsupported WAV encoding " + std::to_string(fmt.format);
        return false;
    }
    if (fmt.channels != 1 && fmt.channels != 2) {
        error = "only mono and stereo are supported, not " + std::to_string(fmt.channels) + " channels";
        return false;
    }
    const bool intOk =
        fmt.format == kWavPcm && (fmt.bits == 8 || fmt.bits == 16 || fmt.bits == 24 || fmt.bits == 32);
    const bool floatOk = fmt.format == kWavFloat && (fmt.bits == 32 || fmt.bits == 64);
    if (!intOk && !floatOk) {
        error = "unsupported sample size " + std::to_string(fmt.bits);
        return false;
    }
    if (fmt.sampleRate == 0 || fmt.sampleRate > 384000) {
        error = "bad sample rate " + std::to_string(fmt.sampleRate);
        return false;
    }
    if (fmt.blockAlign != fmt.channels * (fmt.bits / 8)) {
        error = "bad block size";
        return false;
    }
    return true;
}

// Vorbis reads from memory through these.
struct MemoryReader {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

size_t MemRead(void* dst, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    const size_t left = reader->bytes.size() - reader->position;
    const size_t items = std::min(count, left / size);
    std::memcpy(dst, reader->bytes.data() + reader->position, items * size);
    reader->position += items * size;
    return items;
}

int MemSeek(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader->position);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(reader->bytes.size());
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(reader->bytes.size())) return -1;
    reader->position = static_cast<size_t>(target);
    return 0;
}

long MemTell(void* source) {
    return static_cast<long>(static_cast<MemoryReader*>(source)->position);
}

}  // namespace

bool AudioDecoder::Decode(std::span<const uint8_t> bytes, PcmData& out, std::string& error) {
    if (bytes.size() >= 12 && Tag(bytes.data(), "RIFF") && Tag(bytes.data() + 8, "WAVE")) {
        return DecodeWav(bytes, out, error);
    }
    if (bytes.size() >= 4 && Tag(bytes.data(), "OggS")) return DecodeOgg(bytes, out, error);
    error = "not a WAV or Ogg Vorbis file";
    return false;
}

bool AudioDecoder::DecodeWav(std::span<const uint8_t> bytes, PcmData& out, std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        error = "not a WAV file";
        return false;
    }
    WavFormat fmt;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t declared = ReadU32(chunk + 4);
        const size_t available = bytes.size() - pos - 8;
        if (Tag(chunk, "fmt ")) {
            if (declared > available) {
                error = "fmt chunk cut short";
                return false;
            }
            if (!ReadFormat(chunk + 8, declared, fmt, error)) return false;
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) {
                error = "data before fmt";
                return false;
            }
            // Writers that never patched the size, or a cut file: take the whole frames present.
            const size_t size = std::min<size_t>(declared, available);
            const size_t bytesPerSample = fmt.bits / 8;
            const size_t frames = size / fmt.blockAlign;
            if (frames * fmt.channels > kMaxSamples) {
                error = "sound too long";
                return false;
            }
            PcmData pcm;
            pcm.channels = fmt.channels;
            pcm.sampleRate = static_cast<int>(fmt.sampleRate);
            pcm.samples.resize(frames * fmt.channels);
            const uint8_t* p = chunk + 8;
            for (size_t i = 0; i < pcm.samples.size(); ++i, p += bytesPerSample) {
                pcm.samples[i] = ToInt16(p, fmt.format, fmt.bits);
            }
            out = std::move(pcm);
            return true;
        }
        if (declared > available) break;
        pos += 8 + declared + (declared & 1);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}

bool AudioDecoder::DecodeOgg(std::span<const uint8_t> bytes, PcmData& out, std::string& error) {
    MemoryReader reader{bytes};
    OggVorbis_File file;
    const ov_callbacks callbacks{MemRead, MemSeek, nullptr, MemTell};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0) {
        error =
            info ? "only mono and stereo are supported, not " + std::to_string(info->channels) + " channels"
                 : "no stream information";
        ov_clear(&file);
        return false;
    }
    PcmData pcm;
    pcm.channels = info->channels;
    pcm.sampleRate = static_cast<int>(info->rate);
    char buffer[8192];
    int section = 0;
    for (;;) {
        const long got = ov_read(&file, buffer, sizeof(buffer), 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            // A hole in the stream: Vorbis resyncs, so go on unless nothing follows.
            if (got == OV_HOLE) continue;
            error = "damaged Vorbis data";
            ov_clear(&file);
            return false;
        }
        const size_t count = static_cast<size_t>(got) / 2;
        if (pcm.samples.size() + count > kMaxSamples) {
            error = "sound too long";
            ov_clear(&file);
            return false;
        }
        const size_t start = pcm.samples.size();
        pcm.samples.resize(start + count);
        std::memcpy(pcm.samples.data() + start, buffer, count * 2);
    }
    ov_clear(&file);
    // Whole frames only.
    pcm.samples.resize(pcm.Frames() * static_cast<size_t>(pcm.channels));
    out = std::move(pcm);
    return true;
}

}  // namespace engine
