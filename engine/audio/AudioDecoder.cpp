/*
 * Turns WAV and Ogg Vorbis bytes into 16-bit PCM, or reads just their channels, rate and frame
 * count. The leading magic bytes choose the path. WAV decoding and probing share FindWavData,
 * which walks the chunks and yields a checked format and whole frames. Ogg decoding hands the
 * bytes to vorbisfile through memory callbacks, while ProbeOgg parses the first and last pages
 * itself. A failure returns false with a reason in error and leaves out as it was.
 */
#include "engine/audio/AudioDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

namespace {

constexpr uint16_t kWavPcm = 1;
constexpr uint16_t kWavFloat = 3;
// Says that the real encoding is in the sub-format field further on; ReadFormat replaces it with
// that value.
constexpr uint16_t kWavExtensible = 0xFFFE;
// Twenty minutes of 48 kHz stereo: anything bigger is not a sound effect or a music loop.
constexpr size_t kMaxSamples = size_t{48000} * 2 * 60 * 20;
// Sound files are small; a larger file is a mistake, not something to read into memory.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;

// Builds the value byte by byte, low byte first, so p needs no alignment: 44 AC (hex) gives
// 0xAC44, or 44100.
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
// Reads four bytes without a length check, so the caller must have made sure they exist.
bool Tag(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

// Converts one sample of any layout that ReadFormat accepts. The caller guarantees bits / 8
// readable bytes at p.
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
        // NaN would pass through the clamp and has no defined rounding, so it becomes silence, as
        // do infinities.
        if (!std::isfinite(value)) value = 0;
        // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767 and 0.5
        // gives 16384.
        return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
    }
    switch (bits) {
        case 8:
            // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            return static_cast<int16_t>((static_cast<int>(p[0]) - 128) << 8);
        case 16:
            return static_cast<int16_t>(ReadU16(p));
        case 24:
            // Keeps the upper 16 of 24 bits by skipping the low byte: 56 34 12 (hex) is 0x123456
            // and gives 0x1234.
            return static_cast<int16_t>(ReadU16(p + 1));
        default:
            // Only 32-bit integers get here, since ReadFormat refuses other sizes; the two low
            // bytes are dropped.
            return static_cast<int16_t>(ReadU16(p + 2));
    }
}

struct WavFormat {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    // Bytes in one frame, that is, one sample for each channel.
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

// Reads the fmt chunk body and refuses whatever the conversion loop cannot handle. On success bits
// is a multiple of 8 and blockAlign is not zero, which FindWavData and DecodeWav rely on when
// dividing.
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
        // The sub-format starts at byte 24, and its first two bytes are needed.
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
    // Frames must be packed without padding, because DecodeWav steps from sample to sample: 24-bit
    // stereo needs exactly 2 * 3 = 6 bytes.
    if (fmt.blockAlign != fmt.channels * (fmt.bits / 8)) {
        error = "bad block size";
        return false;
    }
    return true;
}

// The format and the whole frames of the data chunk; the same walk serves decoding and probing.
bool FindWavData(std::span<const uint8_t> bytes, WavFormat& fmt, std::span<const uint8_t>& data,
                 std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        error = "not a WAV file";
        return false;
    }
    bool haveFormat = false;
    size_t pos = 12;
    // Continues only while a whole 8-byte chunk header is left, which also keeps the subtraction
    // for available from wrapping.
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
            // The frame size comes from fmt, so a data chunk ahead of it cannot be divided into
            // frames.
            if (!haveFormat) {
                error = "data before fmt";
                return false;
            }
            // Writers that never patched the size, or a cut file: take the whole frames present.
            const size_t size = std::min<size_t>(declared, available);
            // Rounds down to whole frames: 10 bytes at 4 bytes a frame give 2 frames, and the last
            // 2 bytes are left out. Zero frames still succeed here; AudioDevice::Describe refuses
            // such a sound.
            const size_t frames = size / fmt.blockAlign;
            if (frames * fmt.channels > kMaxSamples) {
                error = "sound too long";
                return false;
            }
            data = bytes.subspan(pos + 8, frames * fmt.blockAlign);
            return true;
        }
        // Nothing can follow a chunk that runs past the end, so the walk stops and reports which
        // chunk was not found.
        if (declared > available) break;
        // A 5-byte chunk advances by 8 + 5 + 1 = 14.
        pos += 8 + declared + (declared & 1);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}

// One Ogg page header: capture pattern, version, flags, granule position, stream serial and the
// segment table that sizes its body.
struct OggPage {
    uint8_t flags = 0;
    // Negative when no packet ends on the page.
    int64_t granule = 0;
    uint32_t serial = 0;
    size_t bodyStart = 0;
    size_t bodySize = 0;
    // Bytes of the first packet that lie on this page; a packet that continues on the next page is
    // counted only in part.
    size_t firstPacketSize = 0;
};
// The fixed part of a page header; its last byte, at 26, counts the entries of the segment table
// that follows.
constexpr size_t kOggHeaderSize = 27;
constexpr uint8_t kOggFirstPage = 0x02;

// False unless a whole page (header, segment table and body) starts at pos.
bool ReadOggPage(std::span<const uint8_t> bytes, size_t pos, OggPage& page) {
    // Compares what is left instead of adding to pos, so a large pos cannot overflow. When any
    // check fails, page may be partly filled and must not be used.
    if (pos > bytes.size() || bytes.size() - pos < kOggHeaderSize) return false;
    const uint8_t* p = bytes.data() + pos;
    if (!Tag(p, "OggS") || p[4] != 0) return false;
    page.flags = p[5];
    uint64_t granule = 0;
    // Stored low byte first, so the loop starts from the highest byte.
    for (int i = 7; i >= 0; --i)
        granule = (granule << 8) | p[6 + i];
    page.granule = static_cast<int64_t>(granule);
    page.serial = ReadU32(p + 14);
    const size_t segments = p[26];
    if (bytes.size() - pos - kOggHeaderSize < segments) return false;
    page.bodySize = 0;
    page.firstPacketSize = 0;
    bool firstPacketEnded = false;
    // Each table entry adds 0 to 255 bytes, and an entry below 255 ends a packet. Entries 255, 45,
    // 30 give a body of 330 bytes and a first packet of 300.
    for (size_t i = 0; i < segments; ++i) {
        const uint8_t lacing = p[kOggHeaderSize + i];
        page.bodySize += lacing;
        if (!firstPacketEnded) page.firstPacketSize += lacing;
        if (lacing < 255) firstPacketEnded = true;
    }
    page.bodyStart = pos + kOggHeaderSize + segments;
    return bytes.size() - page.bodyStart >= page.bodySize;
}

// Takes channels and rate from the first page and the length from the last usable one, without
// going through vorbisfile.
bool ProbeOgg(std::span<const uint8_t> bytes, SoundInfo& out, std::string& error) {
    OggPage first;
    if (!ReadOggPage(bytes, 0, first) || !(first.flags & kOggFirstPage)) {
        error = "not an Ogg stream";
        return false;
    }
    // The identification header: type 1, "vorbis", version 0, channels, rate, ..., framing bit.
    const uint8_t* id = bytes.data() + first.bodyStart;
    // The size test comes first: the fields take 1 + 6 + 4 + 1 + 4 + 12 + 1 + 1 = 30 bytes, so
    // id[29] is then known to lie within the page.
    if (first.firstPacketSize < 30 || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 ||
        ReadU32(id + 7) != 0 || !(id[29] & 1)) {
        error = "not an Ogg Vorbis stream";
        return false;
    }
    const int channels = id[11];
    const uint32_t rate = ReadU32(id + 12);
    if (channels != 1 && channels != 2) {
        error = "only mono and stereo are supported, not " + std::to_string(channels) + " channels";
        return false;
    }
    if (rate == 0 || rate > 384000) {
        error = "bad sample rate " + std::to_string(rate);
        return false;
    }
    // The last whole page of the stream holds the count of samples up to its end.
    for (size_t pos = bytes.size() - std::min(bytes.size(), kOggHeaderSize); pos > 0; --pos) {
        OggPage last;
        // The one-byte test spares most positions the full parse. Pages with another serial belong
        // to a different stream and say nothing about this one's length.
        if (bytes[pos] != 'O' || !ReadOggPage(bytes, pos, last) || last.serial != first.serial) continue;
        if (last.granule < 0) continue;  // no packet ends on this page
        if (last.granule == 0) break;    // headers only
        // The granule is below 2^63 and there are at most two channels, so the product fits in 64
        // bits.
        if (static_cast<uint64_t>(last.granule) * static_cast<uint64_t>(channels) > kMaxSamples) {
            error = "sound too long";
            return false;
        }
        out.channels = channels;
        out.sampleRate = static_cast<int>(rate);
        out.frames = static_cast<size_t>(last.granule);
        return true;
    }
    error = "no audio pages";
    return false;
}

// Checks the size before allocating, and takes errors as a code instead of an exception. An empty
// file succeeds with no bytes and is then refused by Decode or Probe.
bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (size > kMaxFileBytes) {
        error = "file too large";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Fewer bytes than the measured size count as a failure, so a half-read file never reaches a
    // decoder.
    if (static_cast<size_t>(in.gcount()) != bytes.size()) {
        error = "cannot read";
        return false;
    }
    return true;
}

// Vorbis reads from memory through these.
struct MemoryReader {
    // Not owned: the caller's bytes must stay in place until ov_clear.
    std::span<const uint8_t> bytes;
    // Stays between 0 and bytes.size(); MemRead's subtraction depends on it.
    size_t position = 0;
};

// Follows fread: it copies whole items only and returns their number, 0 at the end. With 10 bytes
// left and items of 4, it copies 8 bytes and returns 2.
size_t MemRead(void* dst, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    const size_t left = reader->bytes.size() - reader->position;
    const size_t items = std::min(count, left / size);
    std::memcpy(dst, reader->bytes.data() + reader->position, items * size);
    reader->position += items * size;
    return items;
}

// Follows fseek: SEEK_SET keeps base at 0. A target outside the data returns -1 and leaves the
// position alone, while the exact end is allowed.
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
    // Twelve bytes are needed before the WAVE tag at offset 8 can be read. Only the magic is
    // tested here; the chosen decoder does the real checking.
    if (bytes.size() >= 12 && Tag(bytes.data(), "RIFF") && Tag(bytes.data() + 8, "WAVE")) {
        return DecodeWav(bytes, out, error);
    }
    if (bytes.size() >= 4 && Tag(bytes.data(), "OggS")) return DecodeOgg(bytes, out, error);
    error = "not a WAV or Ogg Vorbis file";
    return false;
}

bool AudioDecoder::DecodeWav(std::span<const uint8_t> bytes, PcmData& out, std::string& error) {
    WavFormat fmt;
    std::span<const uint8_t> data;
    if (!FindWavData(bytes, fmt, data, error)) return false;
    const size_t bytesPerSample = fmt.bits / 8;
    PcmData pcm;
    pcm.channels = fmt.channels;
    pcm.sampleRate = static_cast<int>(fmt.sampleRate);
    // Counts the samples of all channels: 12 bytes of 16-bit stereo give 6 samples, or 3 frames.
    // FindWavData has already cut the data to whole frames, so nothing is left over.
    pcm.samples.resize(data.size() / bytesPerSample);
    const uint8_t* p = data.data();
    for (size_t i = 0; i < pcm.samples.size(); ++i, p += bytesPerSample) {
        pcm.samples[i] = ToInt16(p, fmt.format, fmt.bits);
    }
    out = std::move(pcm);
    return true;
}

bool AudioDecoder::DecodeOgg(std::span<const uint8_t> bytes, PcmData& out, std::string& error) {
    MemoryReader reader{bytes};
    OggVorbis_File file;
    // No close callback, because the bytes belong to the caller and ov_clear has nothing to close.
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
        // From a successful open onwards, every way out must pass through ov_clear, or the
        // decoder's memory leaks.
        ov_clear(&file);
        return false;
    }
    PcmData pcm;
    pcm.channels = info->channels;
    pcm.sampleRate = static_cast<int>(info->rate);
    // One allocation of the final size, not a doubling vector twice as big as the sound.
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    // The total is only a hint for reserving. When it is negative or above the limit nothing is
    // reserved, and the loop below enforces the limit on what is really decoded.
    if (total > 0 && static_cast<uint64_t>(total) * static_cast<uint64_t>(pcm.channels) <= kMaxSamples)
        pcm.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(pcm.channels));
    char buffer[8192];
    int section = 0;
    for (;;) {
        // Asks for little-endian (0), 2-byte, signed (1) samples. The result is a count of bytes,
        // so 4096 means 2048 samples, or 1024 stereo frames.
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

// Uses the same WAV walk as DecodeWav, so both agree on the number of frames.
bool AudioDecoder::Probe(std::span<const uint8_t> bytes, SoundInfo& out, std::string& error) {
    if (bytes.size() >= 12 && Tag(bytes.data(), "RIFF") && Tag(bytes.data() + 8, "WAVE")) {
        WavFormat fmt;
        std::span<const uint8_t> data;
        if (!FindWavData(bytes, fmt, data, error)) return false;
        out.channels = fmt.channels;
        out.sampleRate = static_cast<int>(fmt.sampleRate);
        out.frames = data.size() / fmt.blockAlign;
        return true;
    }
    if (bytes.size() >= 4 && Tag(bytes.data(), "OggS")) return ProbeOgg(bytes, out, error);
    error = "not a WAV or Ogg Vorbis file";
    return false;
}

bool AudioDecoder::DecodeFile(const std::string& path, PcmData& out, std::string& error) {
    std::vector<uint8_t> bytes;
    return ReadFile(path, bytes, error) && Decode(bytes, out, error);
}

// Still reads the whole file into memory; what it saves is the decoding.
bool AudioDecoder::ProbeFile(const std::string& path, SoundInfo& out, std::string& error) {
    std::vector<uint8_t> bytes;
    return ReadFile(path, bytes, error) && Probe(bytes, out, error);
}

}  // namespace engine
