// What loading the game's sounds costs the thread that builds the scene: decoding every clip
// there (how it used to be), reading headers only (the null device), readying them on a real
// device (the music starts decoding in the background, short clips wait for their first play),
// and what a first play then costs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioDevice.h"

namespace {
using engine::AudioBackend;
using engine::AudioClip;
using engine::AudioDevice;

const std::vector<std::string>& GameSounds() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> out;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(ZORVIK_ASSETS_DIR) + "/sounds"))
            if (entry.path().extension() == ".ogg") out.push_back(entry.path().string());
        return out;
    }();
    return files;
}

std::unique_ptr<AudioDevice> RealDevice(benchmark::State& state) {
    // OpenAL Soft's silent output: the same mixing, no sound card.
    setenv("ALSOFT_DRIVERS", "null", 0);
    auto device = AudioDevice::Create(AudioBackend::Real);
    if (device->Kind() != AudioBackend::Real) state.SkipWithError("OpenAL has no output here");
    return device;
}

void Counters(benchmark::State& state) {
    state.counters["clips"] = static_cast<double>(GameSounds().size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(GameSounds().size()));
}

// Before: every clip read, decoded and handed to the device on the calling thread, on any device.
void BM_LoadAll_DecodeOnThisThread(benchmark::State& state) {
    auto device = AudioDevice::Create(AudioBackend::Null);
    for (auto _ : state) {
        for (const std::string& file : GameSounds()) {
            engine::PcmData pcm;
            std::string error;
            if (engine::AudioDecoder::DecodeFile(file, pcm, error))
                benchmark::DoNotOptimize(device->CreateClip(file, pcm));
        }
    }
    Counters(state);
}

// After, null device: the headers give each clip's length; nothing is decoded.
void BM_LoadAll_NullDeviceHeaders(benchmark::State& state) {
    auto device = AudioDevice::Create(AudioBackend::Null);
    for (auto _ : state) {
        for (const std::string& file : GameSounds())
            benchmark::DoNotOptimize(device->LoadClip(file));
    }
    Counters(state);
}

// After, real device: what the scene build pays; the music decodes on the thread meanwhile.
void BM_LoadAll_RealDevicePrepare(benchmark::State& state) {
    auto device = RealDevice(state);
    if (!device || device->Kind() != AudioBackend::Real) return;
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (auto _ : state) {
        for (const std::string& file : GameSounds()) {
            clips.push_back(device->LoadClip(file, false));
            device->PrepareClipData(clips.back());
        }
        state.PauseTiming();
        for (const auto& clip : clips)
            device->LoadClipData(*clip);
        clips.clear();
        state.ResumeTiming();
    }
    Counters(state);
}

// The first play of a readied clip: a short one is decoded then; the music had its own thread,
// and is only waited for (or decoded here) when asked for before that thread came to it.
void BM_FirstPlay(benchmark::State& state, const char* name) {
    auto device = RealDevice(state);
    if (!device || device->Kind() != AudioBackend::Real) return;
    const std::string file = std::string(ZORVIK_ASSETS_DIR) + "/sounds/" + name;
    for (auto _ : state) {
        state.PauseTiming();
        auto clip = device->LoadClip(file, false);
        device->PrepareClipData(clip);
        state.ResumeTiming();
        benchmark::DoNotOptimize(device->LoadClipData(*clip));
    }
}
}  // namespace

BENCHMARK(BM_LoadAll_DecodeOnThisThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAll_NullDeviceHeaders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAll_RealDevicePrepare)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPlay, pickup, "pickup.ogg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPlay, win, "win.ogg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPlay, music_loop_before_its_thread, "music_loop.ogg")
    ->Unit(benchmark::kMillisecond);
