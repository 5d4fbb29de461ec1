/*
 * Feeds WAV and Ogg Vorbis bytes to the audio decoder and compares samples, shape and length. WAV
 * input is built in memory by MakeWav from a small description, while Ogg input comes from fixture
 * files and the game's own sounds. Decode produces the samples and Probe reads only the shape and
 * length, so the tests hold the two to the same answer. Damaged input must be refused with a
 * reason or, where part of the stream survives, decode to a bounded length.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"

using namespace engine;

namespace {

// Low byte first, as RIFF requires: 0xFFFE is written as FE FF. The shifts make the result
// independent of the machine's own byte order.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters, so shorter tags need padding, as in "fmt " with its space.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

// Describes a WAV file for MakeWav. The defaults give mono 16-bit PCM at 8000 Hz, so a case names
// only what differs. The tables use designated initialisers, which must follow the order of these
// fields; reordering them breaks the build.
struct WavSpec {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    bool extensible = false;
    std::vector<uint8_t> data;
    // Extra chunk (odd-sized) before the data.
    bool listChunk = false;
    // Size written for the data chunk; 0 means the true size.
    uint32_t declaredData = 0;
};

// Builds everything after the RIFF size first, because that size counts the "WAVE" tag and all
// chunks and is known only at the end.
std::vector<uint8_t> MakeWav(const WavSpec& spec) {
    std::vector<uint8_t> body;
    PutTag(body, "WAVE");
    PutTag(body, "fmt ");
    // The extended form is 16 basic bytes, a 2-byte length and 22 more: 40 in total.
    Put32(body, spec.extensible ? 40 : 16);
    // 0xFFFE marks the extended form; the real format then moves to the start of the sub-format
    // field.
    Put16(body, spec.extensible ? 0xFFFE : spec.format);
    Put16(body, spec.channels);
    Put32(body, spec.rate);
    // Bytes per second, 8000 * 1 * 16 / 8 = 16000 with the defaults. The next field is the size of
    // one frame, 4 bytes for 16-bit stereo.
    Put32(body, spec.rate * spec.channels * spec.bits / 8);
    Put16(body, static_cast<uint16_t>(spec.channels * spec.bits / 8));
    Put16(body, spec.bits);
    if (spec.extensible) {
        // Counts what follows: 2 bytes of valid bits, 4 of speaker mask and 16 of sub-format.
        Put16(body, 22);
        Put16(body, spec.bits);
        Put32(body, 0);
        Put16(body, spec.format);  // sub-format GUID starts with the format tag
        // Zeros fill the rest of the 16-byte field, so the decoder has to go by the leading format
        // tag alone.
        for (int i = 0; i < 14; ++i)
            body.push_back(0);
    }
    if (spec.listChunk) {
        PutTag(body, "LIST");
        // The size says 3 though 4 bytes follow, since RIFF does not count the pad byte. A reader
        // that skips only 3 bytes would look for the next chunk one byte early.
        Put32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});  // padded to even
    }
    PutTag(body, "data");
    // Lets a case lie about the size while the bytes that follow stay the same.
    Put32(body, spec.declaredData ? spec.declaredData : static_cast<uint32_t>(spec.data.size()));
    body.insert(body.end(), spec.data.begin(), spec.data.end());
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> Floats(std::initializer_list<float> values) {
    std::vector<uint8_t> out;
    for (float f : values) {
        uint32_t bits;
        // Copies the bit pattern rather than converting the value: 1.0f is 0x3F800000 and comes
        // out as 00 00 80 3F.
        std::memcpy(&bits, &f, 4);
        Put32(out, bits);
    }
    return out;
}

// A file that cannot be opened gives an empty vector, not an error, so callers check the size
// before they use the bytes.
std::vector<uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(ZORVIK_TEST_SOURCE_DIR) + "/engine/data/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One row of the conversion table: the file to build and the 16-bit samples it must decode to.
struct SampleCase {
    const char* name;
    WavSpec spec;
    std::vector<int16_t> expected;
};

// Test names, not bytes, in listings.
void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class WavSamples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(WavSamples, ConvertToSigned16Bit) {
    const SampleCase& c = GetParam();
    PcmData pcm;
    std::string error;
    // Goes through the general entry point, so recognising the bytes as WAV is tested too.
    ASSERT_TRUE(AudioDecoder::Decode(MakeWav(c.spec), pcm, error)) << error;
    EXPECT_EQ(pcm.channels, c.spec.channels);
    EXPECT_EQ(pcm.sampleRate, static_cast<int>(c.spec.rate));
    EXPECT_EQ(pcm.samples, c.expected);
    // The header alone tells the same shape and length.
    SoundInfo info;
    ASSERT_TRUE(AudioDecoder::Probe(MakeWav(c.spec), info, error)) << error;
    EXPECT_EQ(info.channels, pcm.channels);
    EXPECT_EQ(info.sampleRate, pcm.sampleRate);
    EXPECT_EQ(info.frames, pcm.Frames());
}

// 8-bit samples are unsigned around 0x80: 0xFF gives 127 * 256 = 32512 and 0x40 gives -64 * 256 =
// -16384. Wider integers keep their top two bytes, so AA 34 12 becomes 0x1234. Floats scale by
// 32767 and round, so 0.5 gives 16384; 2.0 is clamped to 32767 and NaN becomes 0. The row's name
// becomes part of the test name, so it may hold only letters, digits and underscores and must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavSamples,
    ::testing::Values(
        SampleCase{"pcm8", {.bits = 8, .data = {0x80, 0xFF, 0x00, 0x40}}, {0, 32512, -32768, -16384}},
        SampleCase{"pcm16", {.bits = 16, .data = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80}}, {1, -1, -32768}},
        SampleCase{"pcm24", {.bits = 24, .data = {0xAA, 0x34, 0x12, 0x00, 0x00, 0x80}}, {0x1234, -32768}},
        SampleCase{"pcm32", {.bits = 32, .data = {0, 0, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF}}, {0x1234, -1}},
        SampleCase{"float32",
                   {.format = 3, .bits = 32, .data = Floats({1.0f, -1.0f, 0.5f, 2.0f, NAN})},
                   {32767, -32767, 16384, 32767, 0}},
        SampleCase{"stereo", {.channels = 2, .bits = 16, .data = {1, 0, 2, 0, 3, 0, 4, 0}}, {1, 2, 3, 4}},
        SampleCase{"extensible", {.bits = 16, .extensible = true, .data = {5, 0}}, {5}},
        SampleCase{"odd_chunk_before_data", {.bits = 16, .data = {7, 0}, .listChunk = true}, {7}},
        // A size never patched by the writer: the frames present are read.
        SampleCase{
            "unpatched_size", {.bits = 16, .data = {9, 0, 10, 0}, .declaredData = 0xFFFFFFFF}, {9, 10}},
        // A cut stereo frame at the end is dropped.
        SampleCase{"cut_frame", {.channels = 2, .bits = 16, .data = {1, 0, 2, 0, 3, 0}}, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavDecoder, DamagedOrUnsupportedFilesAreRefusedWithAReason) {
    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> noData = MakeWav({.data = {}});
    noData.erase(noData.end() - 8, noData.end());  // drop the data chunk header
    std::vector<uint8_t> cutFmt = MakeWav({.data = {1, 0}});
    // Keeps the 12-byte file header, the 8-byte chunk header and only 4 of the 16 format bytes.
    cutFmt.resize(24);
    std::vector<uint8_t> dataFirst;
    PutTag(dataFirst, "RIFF");
    // 14 bytes follow: two tags, the chunk size and one 16-bit sample. The chunk itself is sound,
    // but nothing before it says how to read it.
    Put32(dataFirst, 14);
    PutTag(dataFirst, "WAVE");
    PutTag(dataFirst, "data");
    Put32(dataFirst, 2);
    Put16(dataFirst, 0);
    const Bad cases[] = {
        {"empty", {}},
        {"not_riff", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"header_only", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"no_data", noData},
        {"fmt_cut_short", cutFmt},
        {"data_before_fmt", dataFirst},
        {"three_channels", MakeWav({.channels = 3, .data = {0, 0, 0, 0, 0, 0}})},
        {"adpcm", MakeWav({.format = 2, .bits = 4, .data = {0, 0}})},
        {"twelve_bits", MakeWav({.bits = 12, .data = {0, 0}})},
        {"zero_rate", MakeWav({.rate = 0, .data = {0, 0}})},
    };
    for (const Bad& bad : cases) {
        PcmData pcm;
        std::string error;
        // Calls the WAV reader directly, so input without a RIFF tag has to be refused there as
        // well and not only by format detection.
        EXPECT_FALSE(AudioDecoder::DecodeWav(bad.bytes, pcm, error)) << bad.name;
        EXPECT_FALSE(error.empty()) << bad.name;
        SoundInfo info;
        // Without this the reason left by the decoder would satisfy the check on Probe.
        error.clear();
        EXPECT_FALSE(AudioDecoder::Probe(bad.bytes, info, error)) << bad.name;
        EXPECT_FALSE(error.empty()) << bad.name;
    }
}

TEST(OggDecoder, FixturesDecodeToTheirLengthAndChannels) {
    struct Row {
        const char* file;
        int channels;
        int rate;
        double seconds;
    };
    for (const Row& row : {Row{"tone_mono.ogg", 1, 22050, 0.25}, Row{"tone_stereo.ogg", 2, 44100, 0.5}}) {
        const std::vector<uint8_t> bytes = ReadFixture(row.file);
        ASSERT_FALSE(bytes.empty()) << row.file;
        PcmData pcm;
        std::string error;
        ASSERT_TRUE(AudioDecoder::Decode(bytes, pcm, error)) << row.file << ": " << error;
        EXPECT_EQ(pcm.channels, row.channels);
        EXPECT_EQ(pcm.sampleRate, row.rate);
        // The tolerance is 0.01 s, about 220 frames at 22050 Hz; the frame count from Probe must
        // match exactly.
        EXPECT_NEAR(pcm.Length(), row.seconds, 0.01) << row.file;
        SoundInfo info;
        ASSERT_TRUE(AudioDecoder::Probe(bytes, info, error)) << row.file << ": " << error;
        EXPECT_EQ(info.channels, row.channels);
        EXPECT_EQ(info.sampleRate, row.rate);
        EXPECT_EQ(info.frames, pcm.Frames()) << row.file;
        // Length and channels could be right for a stream decoded to zeros, so the loudest sample
        // is checked too.
        int16_t peak = 0;
        for (int16_t s : pcm.samples)
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        EXPECT_GT(peak, 10000) << "a sine at full scale, not silence";
    }
}

TEST(OggDecoder, DamagedStreamsNeverCrash) {
    const std::vector<uint8_t> good = ReadFixture("tone_mono.ogg");
    ASSERT_GT(good.size(), 1000u);
    PcmData pcm;
    std::string error;

    // 40 bytes reach 12 bytes into the identification header, after the 28 bytes of page header
    // and segment table.
    std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 40);
    EXPECT_FALSE(AudioDecoder::Decode(headerOnly, pcm, error));
    EXPECT_FALSE(error.empty());

    // The right capture pattern sends the bytes to the Ogg reader, which then finds only filler.
    std::vector<uint8_t> garbage{'O', 'g', 'g', 'S'};
    garbage.resize(500, 0x5A);
    EXPECT_FALSE(AudioDecoder::Decode(garbage, pcm, error));

    // Scribbled over the audio pages: either refused or decoded to something of bounded size.
    std::vector<uint8_t> scribbled = good;
    for (size_t i = scribbled.size() / 2; i < scribbled.size() / 2 + 200; ++i)
        scribbled[i] ^= 0xA5;
    // Both outcomes are accepted, but a decoded result may not run much past the original 0.25 s.
    if (AudioDecoder::Decode(scribbled, pcm, error)) {
        EXPECT_LE(pcm.Length(), 0.3);
    }

    // With a third of the file gone, a successful decode must come out shorter than the whole
    // tone.
    std::vector<uint8_t> cut(good.begin(), good.begin() + good.size() * 2 / 3);
    if (AudioDecoder::Decode(cut, pcm, error)) {
        EXPECT_LT(pcm.Length(), 0.25);
    }
}

TEST(OggProbe, EveryGameSoundProbesToItsDecodedLength) {
    size_t files = 0;
    // Goes by what is in the directory, so a newly added .ogg is covered without touching the
    // test.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(ZORVIK_ASSETS_DIR) + "/sounds")) {
        if (entry.path().extension() != ".ogg") continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        PcmData pcm;
        SoundInfo info;
        std::string error;
        ASSERT_TRUE(AudioDecoder::Decode(bytes, pcm, error)) << entry.path() << ": " << error;
        ASSERT_TRUE(AudioDecoder::Probe(bytes, info, error)) << entry.path() << ": " << error;
        EXPECT_EQ(info.channels, pcm.channels) << entry.path();
        EXPECT_EQ(info.sampleRate, pcm.sampleRate) << entry.path();
        EXPECT_EQ(info.frames, pcm.Frames()) << entry.path();
    }
    // Keeps the test from passing on a directory that holds no .ogg at all.
    EXPECT_GT(files, 0u);
}

TEST(OggProbe, DamagedHeadersAreRefusedWithAReason) {
    const std::vector<uint8_t> good = ReadFixture("tone_mono.ogg");
    ASSERT_GT(good.size(), 1000u);
    // The identification header sits right after the first page's 27-byte header and 1-byte table.
    constexpr size_t kId = 28;
    // Changes one byte in a copy, so each case starts from the intact file.
    auto patched = [&good](size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    // Rewrites the position stored in the last page, which gives the stream's length in samples.
    // The search runs backwards from the last place where a 27-byte page header still fits; the
    // position is 8 bytes, low byte first, at offset 6 of that header.
    auto withGranule = [&good](uint64_t granule) {
        std::vector<uint8_t> bytes = good;
        size_t last = bytes.size() - 27;
        while (last > 0 && std::memcmp(bytes.data() + last, "OggS", 4) != 0)
            --last;
        for (int i = 0; i < 8; ++i)
            bytes[last + 6 + i] = static_cast<uint8_t>(granule >> (8 * i));
        return bytes;
    };
    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Byte 5 holds the page flags, and 0 clears the mark for the first page. Within the
    // identification header, offset 1 is the first letter of "vorbis", 11 the channel count and 12
    // the four-byte rate. A last position of 0 means no audio; 2^40 samples at 22050 Hz would be
    // roughly 13,850 hours.
    const Bad cases[] = {
        {"capture_only", {'O', 'g', 'g', 'S'}},
        {"first_page_cut", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
        {"not_first_page", patched(5, 0)},
        {"not_vorbis", patched(kId + 1, 'V')},
        {"six_channels", patched(kId + 11, 6)},
        {"zero_rate",
         [&] {
             std::vector<uint8_t> bytes = good;
             std::memset(bytes.data() + kId + 12, 0, 4);
             return bytes;
         }()},
        {"headers_only", withGranule(0)},
        {"hours_long", withGranule(uint64_t{1} << 40)},
    };
    for (const Bad& bad : cases) {
        SoundInfo info;
        std::string error;
        EXPECT_FALSE(AudioDecoder::Probe(bad.bytes, info, error)) << bad.name;
        EXPECT_FALSE(error.empty()) << bad.name;
    }
}

TEST(AudioDecoder, UnknownFormatsAreRefused) {
    PcmData pcm;
    std::string error;
    // Starts like an MP3 file with an ID3 tag, which matches neither known signature. Decode and
    // Probe must give the same message.
    const std::vector<uint8_t> mp3{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(AudioDecoder::Decode(mp3, pcm, error));
    EXPECT_EQ(error, "not a WAV or Ogg Vorbis file");
    SoundInfo info;
    EXPECT_FALSE(AudioDecoder::Probe(mp3, info, error));
    EXPECT_EQ(error, "not a WAV or Ogg Vorbis file");
}
