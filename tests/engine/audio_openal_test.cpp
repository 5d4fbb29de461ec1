/*
 * Runs sources and clips on the real OpenAL backend, and checks that the device falls back to the
 * null one when no output can be opened. The position here is not a sum of Update steps, so the
 * tests compare a held time with itself and use ten-second tones that cannot run out midway.
 * Background loads are decoded on another thread but reach the clip through a device update or a
 * direct LoadClipData, so a test must keep calling one of them until the clip leaves Loading. The
 * fixture skips its tests where OpenAL has no output.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/AudioDevice.h"

using namespace engine;

// The real backend runs on OpenAL Soft's silent output here (test main sets it), so it
// never touches a sound card.
namespace {

// The macro must expand to a string literal, because the compiler joins it to the path after it.
// The two files differ in length, about 0.25 s for mono and 0.5 s for stereo, which the tests use
// to tell them apart.
const std::string kMono = ZORVIK_TEST_SOURCE_DIR "/engine/data/tone_mono.ogg";
const std::string kStereo = ZORVIK_TEST_SOURCE_DIR "/engine/data/tone_stereo.ogg";

// Device updates until the clip leaves Loading; the decode thread gets a few seconds at most.
void UpdateUntilSettled(AudioDevice& device, const AudioClip& clip) {
    // At most 500 rounds of 10 ms, about five seconds. Running out of rounds is not reported here,
    // so callers check the state afterwards. A clip that is not Loading returns at once.
    for (int i = 0; i < 500 && clip.State() == AudioClipState::Loading; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device.Update(0.01);
    }
}

PcmData Tone(double seconds) {
    PcmData pcm;
    pcm.channels = 1;
    pcm.sampleRate = 8000;
    pcm.samples.resize(static_cast<size_t>(seconds * 8000));
    // A sawtooth of 16 steps from 0 to 15000, which fits 16 bits; at 8000 samples a second it
    // repeats 500 times a second.
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = static_cast<int16_t>((i % 16) * 1000);
    return pcm;
}

}  // namespace

TEST(AudioFallback, NoDeviceFallsBackToNullAndSaysSoOnce) {
    std::vector<std::string> log;
    // The last argument names an output that does not exist, which forces the fallback even on a
    // machine with working sound.
    auto device = AudioDevice::Create(
        AudioBackend::Real, [&](const std::string& l) { log.push_back(l); }, "zorvik-no-such-device");
    ASSERT_TRUE(device);
    EXPECT_EQ(device->Kind(), AudioBackend::Null);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], AudioDevice::kLogFallbackToNull);

    // The fallback works as the null backend does.
    auto clip = device->CreateClip("tone", Tone(1.0));
    auto source = device->CreateSource();
    source->SetClip(clip);
    source->Play();
    device->Update(0.5);
    // An exact time is possible only because the null backend counts the seconds given to Update.
    EXPECT_DOUBLE_EQ(source->Time(), 0.5);
    EXPECT_EQ(log.size(), 1u);
}

class OpenAlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        device = AudioDevice::Create(AudioBackend::Real, [this](const std::string& l) { log.push_back(l); });
        // Create never says by its result that the real backend failed; it hands back a null
        // device, so the kind has to be checked. Skipping in SetUp keeps the test body from
        // running.
        if (device->Kind() != AudioBackend::Real) GTEST_SKIP() << "OpenAL has no output here";
    }

    // Must outlive the device, whose callback appends to it; members are destroyed in reverse
    // order.
    std::vector<std::string> log;
    std::unique_ptr<AudioDevice> device;
};

TEST_F(OpenAlTest, PlaysPausesAndStopsAClip) {
    auto clip = device->CreateClip("tone", Tone(10.0));
    ASSERT_TRUE(clip->IsLoaded());
    auto source = device->CreateSource();
    source->SetClip(clip);
    // Even at this pitch ten seconds of tone last more than six, so the clip cannot end during the
    // test.
    source->SetPitch(1.5f);
    source->SetVolume(0.5f);
    source->Play();
    device->Update(0.016);
    EXPECT_TRUE(source->IsPlaying());
    source->SetPitch(0.75f);
    source->Pause();
    EXPECT_TRUE(source->IsPaused());
    // Read only after Pause: the position reached by then depends on OpenAL's own mixing, so the
    // test can only ask that it stays put.
    const double held = source->Time();
    device->Update(0.1);
    EXPECT_DOUBLE_EQ(source->Time(), held);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    EXPECT_TRUE(log.empty());
}

TEST_F(OpenAlTest, DelayedPlayWaitsForUpdates) {
    auto clip = device->CreateClip("tone", Tone(10.0));
    auto source = device->CreateSource();
    source->SetClip(clip);
    source->PlayDelayed(0.2);
    // The delay counts the seconds given to Update, not real time: 0.1 of 0.2 has gone, and the
    // next 0.15 passes the rest without any sleep.
    device->Update(0.1);
    EXPECT_TRUE(source->IsWaiting());
    device->Update(0.15);
    EXPECT_FALSE(source->IsWaiting());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(OpenAlTest, ListenerPauseHoldsPlayingSources) {
    auto clip = device->CreateClip("tone", Tone(10.0));
    auto source = device->CreateSource();
    source->SetClip(clip);
    source->Play();
    device->SetListenerPaused(true);
    // Taken after the listener is paused, so any movement from here on would be a fault in the
    // pause.
    const double held = source->Time();
    device->Update(0.1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), held);
    device->SetListenerPaused(false);
    device->SetListenerVolume(0.25f);
    // The source has its default volume and no group, so the listener's 0.25 is the whole gain.
    EXPECT_NEAR(source->EffectiveGain(), 0.25f, 1e-6);
}

TEST_F(OpenAlTest, FilesDecodeIntoSharedBuffers) {
    auto clip = device->LoadClip(ZORVIK_TEST_SOURCE_DIR "/engine/data/tone_mono.ogg");
    ASSERT_TRUE(clip->IsLoaded());
    auto a = device->CreateSource();
    auto b = device->CreateSource();
    a->SetClip(clip);
    b->SetClip(clip);
    a->Play();
    // No update follows, so this one is still waiting when the clip is unloaded; one playing and
    // one waiting holder are both covered.
    b->PlayDelayed(0.01);
    // Unloading while both hold it stops them and frees the buffer cleanly.
    device->UnloadClipData(*clip);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_TRUE(device->LoadClipData(*clip));
    // The source kept its clip through the unload and reload, so SetClip is not needed again.
    a->Play();
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(OpenAlTest, SourcesAndClipsMayOutliveTheDevice) {
    auto clip = device->CreateClip("tone", Tone(1.0));
    auto source = device->CreateSource();
    source->SetClip(clip);
    source->Play();
    // The device goes first, in the middle of playing, while the source and the clip still hold
    // OpenAL objects.
    device.reset();
    EXPECT_FALSE(source->IsPlaying());
    source.reset();
    clip.reset();  // the last holder closes OpenAL (the sanitizer build checks the order)
}

TEST_F(OpenAlTest, BackgroundLoadsArriveAtADeviceUpdate) {
    auto clip = device->LoadClip(kStereo, false);
    device->LoadClipDataInBackground(clip);
    // The state changes only when the result is taken in by a later call, so this holds however
    // fast the decode thread is.
    EXPECT_EQ(clip->State(), AudioClipState::Loading);
    auto source = device->CreateSource();
    source->SetClip(clip);
    // Play during a load starts nothing, which is why it is called again once the clip is loaded.
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "a source never plays half a load";
    UpdateUntilSettled(*device, *clip);
    ASSERT_TRUE(clip->IsLoaded());
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(log.empty());
}

TEST_F(OpenAlTest, LoadClipDataFinishesABackgroundLoadAtOnce) {
    // Behind a queue of others, the one asked for is decoded at once (or waited for).
    std::vector<std::shared_ptr<AudioClip>> queue;
    // Even entries are stereo and odd ones mono, so the last, 11, is mono with a length of about
    // 0.25.
    for (int i = 0; i < 12; ++i) {
        queue.push_back(device->LoadClip(i % 2 ? kMono : kStereo, false));
        device->LoadClipDataInBackground(queue.back());
    }
    AudioClip& last = *queue.back();
    ASSERT_TRUE(device->LoadClipData(last));
    EXPECT_TRUE(last.IsLoaded());
    EXPECT_NEAR(last.Length(), 0.25, 0.01);
    // The rest of the queue must still finish after one clip was taken out of turn.
    for (const auto& clip : queue) {
        UpdateUntilSettled(*device, *clip);
        EXPECT_TRUE(clip->IsLoaded());
    }
    // The message is built only when the check fails, so front is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(OpenAlTest, UnloadedDroppedAndOrphanedLoadsEndQuietly) {
    auto unloaded = device->LoadClip(kStereo, false);
    auto dropped = device->LoadClip(kStereo, false);
    auto kept = device->LoadClip(kMono, false);
    // The braces copy the shared pointers, but the copies end with the loop, so the reset below
    // lets go of the test's last hold on that clip.
    for (const auto& clip : {unloaded, dropped, kept})
        device->LoadClipDataInBackground(clip);
    device->UnloadClipData(*unloaded);
    EXPECT_EQ(unloaded->State(), AudioClipState::Unloaded);
    dropped.reset();
    UpdateUntilSettled(*device, *kept);
    EXPECT_TRUE(kept->IsLoaded());
    // Gives a late result for the unloaded clip one more chance to arrive; it must be thrown away.
    device->Update(0.01);
    EXPECT_EQ(unloaded->State(), AudioClipState::Unloaded) << "an unloaded clip stays unloaded";

    // A device that goes while a load runs leaves its clip unloaded, not loading for ever.
    auto orphan = device->LoadClip(kStereo, false);
    device->LoadClipDataInBackground(orphan);
    device.reset();
    EXPECT_EQ(orphan->State(), AudioClipState::Unloaded);
    EXPECT_TRUE(log.empty());
}

TEST_F(OpenAlTest, ADamagedFileFailsInTheBackgroundWithOneLogLine) {
    const std::string path = ::testing::TempDir() + "zorvik_not_a_sound.ogg";
    // The file starts with the Ogg page mark, but no valid page follows it.
    std::ofstream(path) << "OggS but nothing after";
    auto clip = device->LoadClip(path, false);
    device->LoadClipDataInBackground(clip);
    UpdateUntilSettled(*device, *clip);
    EXPECT_EQ(clip->State(), AudioClipState::Failed);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind(AudioDevice::kLogClipFailed, 0), 0u) << log[0];
    // Asked again, it is tried again.
    device->LoadClipDataInBackground(clip);
    // Finishes the load just begun and reports its failure. The two calls make one attempt, so the
    // log grows by one line, to two.
    EXPECT_FALSE(device->LoadClipData(*clip));
    EXPECT_EQ(log.size(), 2u);
    std::filesystem::remove(path);
}

TEST_F(OpenAlTest, OnlyLongClipsDecodeInTheBackgroundShortOnesAtTheirFirstLoad) {
    const std::string longFile = ::testing::TempDir() + "zorvik_long.wav";
    // One second over the limit puts the file on the background side of the choice PrepareClipData
    // makes by length.
    WriteWav(longFile, AudioDevice::kBackgroundDecodeFromSeconds + 1);
    auto music = device->LoadClip(longFile, false);
    auto tap = device->LoadClip(kMono, false);
    device->PrepareClipData(music);
    device->PrepareClipData(tap);
    EXPECT_EQ(music->State(), AudioClipState::Loading);
    EXPECT_EQ(tap->State(), AudioClipState::Unloaded);
    EXPECT_NEAR(tap->Length(), 0.25, 0.01) << "its header is read, so its length is known";
    ASSERT_TRUE(device->LoadClipData(*tap));
    // This clip is already Loading, so the call completes that load before it returns.
    ASSERT_TRUE(device->LoadClipData(*music));
    EXPECT_NEAR(music->Length(), AudioDevice::kBackgroundDecodeFromSeconds + 1, 1e-9);
    EXPECT_TRUE(log.empty()) << log.front();
    std::filesystem::remove(longFile);
}
