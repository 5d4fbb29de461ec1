/*
 * Checks the silent backend, whose clock is whatever seconds the test hands to Update, so
 * positions can be worked out by hand and compared exactly. The fixture tests share one device, a
 * two-second clip and a source already holding it; they drive the source, call Update, then read
 * its state and time. The remaining tests make their own device to cover clip files, failed loads
 * and objects that live longer than the device. Log lines are collected throughout, since most
 * paths must stay quiet and a failure must write one line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioDevice.h"

using namespace engine;

namespace {

// A clip of exactly `seconds` at 1000 Hz, so lengths are exact in binary too.
PcmData Silence(double seconds, int channels = 1) {
    PcmData pcm;
    pcm.channels = channels;
    pcm.sampleRate = 1000;
    // Frames times channels: 2.0 seconds in mono gives 2000 zeros, in stereo 4000. The cast drops
    // any part of a frame.
    pcm.samples.assign(static_cast<size_t>(seconds * 1000) * channels, 0);
    return pcm;
}

class NullAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        device = AudioDevice::Create(AudioBackend::Null, [this](const std::string& l) { log.push_back(l); });
        clip = device->CreateClip("two_seconds", Silence(2.0));
        source = device->CreateSource();
        source->SetClip(clip);
    }

    // Declared before the device and so destroyed after it: the device's callback writes here
    // through the fixture pointer for as long as the device exists.
    std::vector<std::string> log;
    std::unique_ptr<AudioDevice> device;
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<AudioSource> source;
};

}  // namespace

TEST_F(NullAudioTest, PlayKeepsTimeAndStopsAtTheEnd) {
    EXPECT_EQ(device->Kind(), AudioBackend::Null);
    ASSERT_TRUE(clip->IsLoaded());
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    device->Update(0.5);
    EXPECT_DOUBLE_EQ(source->Time(), 0.5);
    device->Update(1.25);
    EXPECT_DOUBLE_EQ(source->Time(), 1.75);
    EXPECT_TRUE(source->IsPlaying());
    // 0.5 + 1.25 + 0.25 is exactly 2.0, so reaching the end counts as the end; no further update
    // is needed. The time then goes back to 0 rather than resting at 2.0.
    device->Update(0.25);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    // Nothing moves once stopped.
    device->Update(1.0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.empty());
}

TEST_F(NullAudioTest, PlayAgainRestartsFromTheBeginning) {
    source->Play();
    device->Update(1.5);
    // Play on a source that is already playing starts it over. Had it carried on, the next 1.5
    // would bring it to 3.0, past the end of the clip.
    source->Play();
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    device->Update(1.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 1.5);
}

TEST_F(NullAudioTest, DelayedPlayWaitsThenCountsTheRestOfTheUpdate) {
    source->PlayDelayed(0.5);
    // A source waiting out its delay counts as playing too, so IsWaiting is what tells the two
    // apart.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->IsWaiting());
    device->Update(0.25);
    EXPECT_TRUE(source->IsWaiting());
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    device->Update(0.5);  // 0.25 of delay left, then 0.25 of playing
    EXPECT_FALSE(source->IsWaiting());
    EXPECT_DOUBLE_EQ(source->Time(), 0.25);
    // 0.25 + 1.75 is the full 2.0. The time spent waiting takes nothing off the length that is
    // played.
    device->Update(1.75);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioTest, DelayOfZeroOrLessPlaysAtOnce) {
    for (double delay : {0.0, -1.0}) {
        // The second pass starts while the first is still playing at 0.5, so it also shows that
        // PlayDelayed goes back to the start; otherwise the time would read 1.0.
        source->PlayDelayed(delay);
        EXPECT_FALSE(source->IsWaiting()) << delay;
        device->Update(0.5);
        EXPECT_DOUBLE_EQ(source->Time(), 0.5) << delay;
    }
}

TEST_F(NullAudioTest, PauseHoldsThePositionAndTheDelay) {
    source->Play();
    device->Update(0.5);
    source->Pause();
    EXPECT_TRUE(source->IsPaused());
    // A source's own pause makes IsPlaying false, unlike a delay or a listener pause, which leave
    // it true.
    EXPECT_FALSE(source->IsPlaying());
    device->Update(5.0);
    EXPECT_DOUBLE_EQ(source->Time(), 0.5);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    device->Update(0.5);
    EXPECT_DOUBLE_EQ(source->Time(), 1.0);

    // Paused while waiting: the rest of the delay keeps.
    source->PlayDelayed(1.0);
    // This uses 0.75 of the 1.0 delay. The 10.0 spent paused uses none, so the final 0.5 is 0.25
    // of waiting and then 0.25 of playing.
    device->Update(0.75);
    source->Pause();
    EXPECT_TRUE(source->IsWaiting());
    device->Update(10.0);
    source->UnPause();
    EXPECT_TRUE(source->IsWaiting());
    device->Update(0.5);
    EXPECT_FALSE(source->IsWaiting());
    EXPECT_DOUBLE_EQ(source->Time(), 0.25);
}

TEST_F(NullAudioTest, PauseAndUnPauseOutOfTurnChangeNothing) {
    // UnPause only resumes what Pause held: it does not start a source that was never played, and
    // Pause does not mark a stopped one as paused.
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
    source->Pause();
    EXPECT_FALSE(source->IsPaused());
    source->Play();
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    // Pauses do not add up, so a single UnPause undoes both.
    source->Pause();
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(NullAudioTest, PitchChangedWhilePlayingSetsTheSpeedFromThen) {
    source->Play();
    device->Update(0.5);
    // Pitch scales only the time that follows: 0.5 already played, plus 0.5 at double speed, is
    // 1.5. At half speed the next 0.5 adds 0.25, giving 1.75.
    source->SetPitch(2.0f);
    device->Update(0.5);
    EXPECT_DOUBLE_EQ(source->Time(), 1.5);
    source->SetPitch(0.5f);
    device->Update(0.5);
    EXPECT_DOUBLE_EQ(source->Time(), 1.75);
    device->Update(0.5);  // 0.25 more reaches the end
    EXPECT_FALSE(source->IsPlaying());

    // The delay is real time, whatever the pitch.
    source->SetPitch(2.0f);
    source->PlayDelayed(1.0);
    // 1.0 of this goes to the delay, and the 0.25 left over at pitch 2 moves the clip by 0.5. A
    // delay scaled by pitch would have ended after 0.5 and given 1.5.
    device->Update(1.25);
    EXPECT_DOUBLE_EQ(source->Time(), 0.5);

    // A pitch below zero is held at zero; there is no playing backwards.
    source->SetPitch(-3.0f);
    EXPECT_EQ(source->Pitch(), 0.0f);
}

TEST_F(NullAudioTest, LoopWrapsUntilTurnedOff) {
    source->SetLoop(true);
    source->Play();
    device->Update(1.5);
    // 1.5 + 1.5 is 3.0, which wraps by the 2.0 length to 1.0.
    device->Update(1.5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 1.0);
    // One update may pass the end more than once: 1.0 + 4.25 is 5.25, less two whole lengths is
    // 1.25.
    device->Update(4.25);
    EXPECT_DOUBLE_EQ(source->Time(), 1.25);
    // Turning the loop off lets the current pass finish: 1.25 goes to 1.75, still playing, and the
    // next 0.5 passes the end.
    source->SetLoop(false);
    device->Update(0.5);
    EXPECT_TRUE(source->IsPlaying());
    device->Update(0.5);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioTest, StopEndsPlayingWaitingAndPaused) {
    source->Play();
    device->Update(1.0);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);

    source->PlayDelayed(1.0);
    source->Stop();
    // Had the delay survived Stop, this would leave the source 1.0 into the clip and still
    // playing.
    device->Update(2.0);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->Pause();
    source->Stop();
    EXPECT_FALSE(source->IsPaused());
    // Stop has cleared the pause, so there is nothing left to resume.
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioTest, ListenerPauseFreezesEverySourceAndDelay) {
    auto delayed = device->CreateSource();
    delayed->SetClip(clip);
    auto paused = device->CreateSource();
    paused->SetClip(clip);

    source->Play();
    delayed->PlayDelayed(0.5);
    paused->Play();
    // After this, source is at 0.25, delayed has 0.25 still to wait, and paused will be held at
    // 0.25.
    device->Update(0.25);
    paused->Pause();

    device->SetListenerPaused(true);
    EXPECT_TRUE(device->ListenerPaused());
    device->Update(10.0);
    // The listener's pause does not show in IsPlaying; the source still counts as playing while
    // its time stands still.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->Time(), 0.25);
    EXPECT_TRUE(delayed->IsWaiting());
    // A source paused on its own stays paused when the listener resumes.
    device->SetListenerPaused(false);
    EXPECT_TRUE(paused->IsPaused());
    // The same 0.5 moves source to 0.75, takes delayed through its last 0.25 of waiting and 0.25
    // into the clip, and leaves paused alone.
    device->Update(0.5);
    EXPECT_DOUBLE_EQ(source->Time(), 0.75);
    EXPECT_DOUBLE_EQ(delayed->Time(), 0.25);
    EXPECT_DOUBLE_EQ(paused->Time(), 0.25);

    // Started while the listener is paused: it waits for the listener too.
    device->SetListenerPaused(true);
    source->Play();
    device->Update(1.0);
    EXPECT_DOUBLE_EQ(source->Time(), 0.0);
    EXPECT_TRUE(source->IsPlaying());
    device->SetListenerPaused(false);
    device->Update(1.0);
    EXPECT_DOUBLE_EQ(source->Time(), 1.0);
}

TEST_F(NullAudioTest, NothingPlaysWithoutALoadedClip) {
    auto empty = device->CreateSource();
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());
    // A waiting source would report IsPlaying, so false here means that no delay was started
    // either.
    empty->PlayDelayed(1.0);
    EXPECT_FALSE(empty->IsPlaying());

    source->Play();
    device->UnloadClipData(*clip);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(clip->State(), AudioClipState::Unloaded);
    // Play does not load the data again by itself; the clip has to be loaded first.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // A clip made in memory has no file to load again from.
    EXPECT_FALSE(device->LoadClipData(*clip));
}

TEST_F(NullAudioTest, ANewClipStopsTheOldOne) {
    source->Play();
    device->Update(1.0);
    auto shorter = device->CreateClip("short", Silence(0.5));
    source->SetClip(shorter);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // The end is now that of the new clip, 0.5; the old one would still have been playing.
    device->Update(0.5);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(NullAudioClips, FilesLoadUnloadAndReload) {
    std::vector<std::string> log;
    auto device = AudioDevice::Create(AudioBackend::Null, [&](const std::string& l) { log.push_back(l); });
    auto clip = device->LoadClip(ZORVIK_TEST_SOURCE_DIR "/engine/data/tone_stereo.ogg");
    ASSERT_TRUE(clip->IsLoaded());
    // The name is the file's, without folder or extension.
    EXPECT_EQ(clip->Name(), "tone_stereo");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_NEAR(clip->Length(), 0.5, 0.01);

    // A clip from a file can be loaded again after unloading, unlike one made in memory.
    device->UnloadClipData(*clip);
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_TRUE(device->LoadClipData(*clip));
    EXPECT_TRUE(clip->IsLoaded());

    // With false as the second argument the clip is made but its data is left for a later load
    // call.
    auto named = device->LoadClip(ZORVIK_TEST_SOURCE_DIR "/engine/data/tone_mono.ogg", false);
    EXPECT_EQ(named->State(), AudioClipState::Unloaded);
    EXPECT_TRUE(device->LoadClipData(*named));
    EXPECT_TRUE(log.empty());
}

TEST(NullAudioClips, FilesAreReadForTheirHeadersOnly) {
    // A file whose codebooks are scribbled over cannot be decoded, yet its headers are sound.
    std::ifstream in(ZORVIK_TEST_SOURCE_DIR "/engine/data/tone_mono.ogg", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto setup = std::search(bytes.begin() + 4, bytes.end(), std::begin("OggS"), std::end("OggS") - 1);
    ASSERT_NE(setup, bytes.end());
    // The XOR changes every byte it touches, whatever was there. The first page is left whole, and
    // that is where Ogg Vorbis keeps the channel count and sample rate.
    for (auto it = setup + 200; it != setup + 1200 && it != bytes.end(); ++it)
        *it ^= 0x5A;
    PcmData pcm;
    std::string error;
    // The test rests on this: if the bytes still decoded, a loaded clip below would not show that
    // decoding was skipped.
    ASSERT_FALSE(AudioDecoder::Decode(bytes, pcm, error)) << "the fixture must defeat a decode";
    const std::string path = ::testing::TempDir() + "zorvik_codebooks_scribbled.ogg";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadClip opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    std::vector<std::string> log;
    auto device = AudioDevice::Create(AudioBackend::Null, [&](const std::string& l) { log.push_back(l); });
    auto clip = device->LoadClip(path, false);
    device->LoadClipDataInBackground(clip);
    ASSERT_TRUE(clip->IsLoaded()) << "read at once, there is no decode to wait for";
    EXPECT_NEAR(clip->Length(), 0.25, 0.01);
    auto source = device->CreateSource();
    source->SetClip(clip);
    source->Play();
    // The clip lasts about 0.25, so 0.2 is inside it and the further 0.1 is past its end.
    device->Update(0.2);
    EXPECT_TRUE(source->IsPlaying());
    device->Update(0.1);
    EXPECT_FALSE(source->IsPlaying()) << "ends with the length its header gives";
    EXPECT_TRUE(log.empty());
    std::filesystem::remove(path);
}

TEST(NullAudioClips, ABadFileGivesAFailedClipAndOneLogLine) {
    std::vector<std::string> log;
    auto device = AudioDevice::Create(AudioBackend::Null, [&](const std::string& l) { log.push_back(l); });
    auto missing = device->LoadClip("/nonexistent/zorvik.wav");
    // A failed load still returns a clip, not null; the state carries the failure.
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->State(), AudioClipState::Failed);
    auto notSound = device->LoadClip(ZORVIK_TEST_SOURCE_DIR "/engine/data/red_8x6.jpg");
    EXPECT_EQ(notSound->State(), AudioClipState::Failed);
    ASSERT_EQ(log.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the line free.
    for (const auto& line : log)
        EXPECT_EQ(line.rfind(AudioDevice::kLogClipFailed, 0), 0u) << line;

    auto source = device->CreateSource();
    // A source accepts a failed clip, but Play then does nothing.
    source->SetClip(missing);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    // PCM data without samples gives a failed clip as well, not a loaded one of length zero.
    auto empty = device->CreateClip("empty", PcmData{});
    EXPECT_EQ(empty->State(), AudioClipState::Failed);
}

TEST(NullAudioClips, SourcesAndClipsMayOutliveTheDevice) {
    auto device = AudioDevice::Create(AudioBackend::Null);
    auto clip = device->CreateClip("c", Silence(1.0));
    auto source = device->CreateSource();
    MixerGroup* group = device->Mixer().AddGroup("SFX");
    source->SetGroup(group);
    source->SetClip(clip);
    source->Play();
    // The device goes while the source is playing and still has a group from its mixer. From here
    // the source has to answer alone: stopped, with a gain of 1, and Play has no device to start
    // on.
    device.reset();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 1.0f);
    source->Play();
    source.reset();
}
