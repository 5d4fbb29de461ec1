/*
 * Runs the audio source component inside a test world, with sound time driven by Seconds and
 * Frames. Clips come either from generated samples or from WAV files written to a temporary assets
 * directory, where they go through load, failure and unload. The tests set fields on one shared
 * source component, play it, advance the world and read back position, state and gain. Changes
 * that reach the device with the audio update need a frame before they can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "audio_test_support.h"
#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/PcmData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class AudioComponentsTest : public WorldTest {
  protected:
    // The base set-up comes first because the world it makes is used here. The assets directory is
    // global state, so the old one is remembered and put back in TearDown.
    void SetUp() override {
        WorldTest::SetUp();
        previousAssets = Resources::AssetsDir();
        Resources::SetAssetsDir(dataDir);
        std::filesystem::create_directories(dataDir + "/sounds");
        source = world->CreateGameObject("Voice")->AddComponent<AudioSourceComponent>();
    }
    void TearDown() override {
        WorldTest::TearDown();
        Resources::SetAssetsDir(previousAssets);
    }
    std::string previousAssets;
    // Owned by its game object in the world, so it is not deleted here.
    AudioSourceComponent* source = nullptr;
};

}  // namespace

TEST_F(AudioComponentsTest, PlaysToTheEndOfTheClipOnTheNullDevice) {
    source->clip = AudioClipAsset::FromPcm("tone", SineTone(0.5));
    ASSERT_TRUE(source->clip->isLoaded());
    EXPECT_NEAR(source->clip->length(), 0.5f, 1e-4);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.25);
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    // 0.25 s and 0.3 s add up to 0.55 s, just past the half-second clip.
    Seconds(0.3);
    EXPECT_FALSE(source->isPlaying());  // ended, the voice is free again

    source->loop = true;
    source->Play();
    Seconds(1.2);
    EXPECT_TRUE(source->isPlaying());
    // 1.2 s of a 0.5 s loop is two full rounds and 0.2 s of the third.
    EXPECT_NEAR(source->time(), 0.2f, 0.03f);
}

TEST_F(AudioComponentsTest, DelayedPlayPauseAndTheListenerPause) {
    source->clip = AudioClipAsset::FromPcm("tone", SineTone(1.0));
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying());  // the delay counts as playing
    Seconds(0.25);
    EXPECT_FLOAT_EQ(source->time(), 0);
    Seconds(0.5);
    // 0.75 s since the call, less the 0.5 s delay, leaves the position at 0.25 s.
    EXPECT_NEAR(source->time(), 0.25f, 0.03f);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    Seconds(2);
    source->UnPause();
    // The two paused seconds do not count: playback goes on from where it stopped.
    EXPECT_NEAR(source->time(), 0.25f, 0.03f);

    AudioListener::SetPause(true);
    Seconds(2);
    // The listener's pause leaves isPlaying true, whereas the source's own pause above turned it
    // false.
    EXPECT_TRUE(source->isPlaying());  // frozen, not stopped
    EXPECT_NEAR(source->time(), 0.25f, 0.03f);
    AudioListener::SetPause(false);
    // 0.75 s of the clip was left, so one second is enough to finish it.
    Seconds(1);
    EXPECT_FALSE(source->isPlaying());

    // Pitch applies while playing: double speed ends a one-second clip in half a second.
    source->Play();
    source->pitch = 2;
    Seconds(0.55);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioComponentsTest, DisablingTheSourceStopsItAndADisabledSourceWillNotPlay) {
    source->clip = AudioClipAsset::FromPcm("tone", SineTone(1.0));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Starts after the first, successful Play, so it holds only what the refused one logs.
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains(AudioSourceComponent::kLogPlayDisabled));
}

TEST_F(AudioComponentsTest, ClipDataLoadsOnRequestAtTheNextAudioUpdate) {
    WriteWav(dataDir + "/sounds/click.wav", 0.2);
    auto clip = AudioClipAsset::Load("sounds/click.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(AudioClipAsset::Load("sounds/click.wav"), clip);  // one path, one clip
    EXPECT_EQ(clip->name(), "click");
    EXPECT_EQ(clip->loadState(), AudioClipAsset::LoadState::Unloaded);
    source->clip = clip;
    // Playing does not start a load by itself; the clip stays silent until LoadAudioData is called
    // and an update has passed.
    source->Play();
    EXPECT_FALSE(source->isPlaying());  // not loaded: nothing to play

    EXPECT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(clip->loadState(), AudioClipAsset::LoadState::Loading);
    // One update finishes the load; until then the state stays at Loading.
    Frames(1);
    EXPECT_EQ(clip->loadState(), AudioClipAsset::LoadState::Loaded);
    EXPECT_NEAR(clip->length(), 0.2f, 1e-3);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(clip->UnloadAudioData());
    // Unloading takes the samples away, so a source that is playing them stops as well.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(clip->loadState(), AudioClipAsset::LoadState::Unloaded);

    // A damaged file fails, and may be asked again.
    std::ofstream(dataDir + "/sounds/bad.wav") << "not a sound";
    auto bad = AudioClipAsset::Load("sounds/bad.wav");
    bad->LoadAudioData();
    Frames(1);
    EXPECT_EQ(bad->loadState(), AudioClipAsset::LoadState::Failed);
    // Failure is not final: a new request goes back to Loading, even though the file is still
    // damaged.
    EXPECT_TRUE(bad->LoadAudioData());
    EXPECT_EQ(bad->loadState(), AudioClipAsset::LoadState::Loading);

    // A streamed clip plays without a load first.
    WriteWav(dataDir + "/sounds/music.wav", 0.3);
    auto music = AudioClipAsset::Load("sounds/music.wav", false, AudioClipAsset::LoadType::Streaming);
    source->clip = music;
    source->Play();
    EXPECT_TRUE(source->isPlaying());

    // A path that climbs out of the assets directory gives no clip.
    EXPECT_EQ(AudioClipAsset::Load("../outside.wav"), nullptr);
}

TEST_F(AudioComponentsTest, SourcesPlayThroughTheDevicesMixerGroups) {
    AudioMixer& mixer = AudioSystem::Current()->mixer();
    MixerGroup* master = mixer.AddGroup("Master", nullptr, 0, "Master_Volume");
    MixerGroup* sfx = mixer.AddGroup("SFX", master, -6, "SFX_Volume");
    EXPECT_TRUE(mixer.SetFloat("Master_Volume", -20));
    float db = 0;
    ASSERT_TRUE(mixer.GetFloat("SFX_Volume", db));
    // Reads the group's own level; the master's -20 dB is not mixed in.
    EXPECT_FLOAT_EQ(db, -6);

    source->clip = AudioClipAsset::FromPcm("tone", SineTone(1));
    source->outputAudioMixerGroup = sfx;
    source->volume = 0.5f;
    source->Play();
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    // Source volume 0.5, then -6 dB and -20 dB added to -26 dB (a factor of about 0.0501), then
    // listener volume 0.5: about 0.0125.
    const float expected = 0.5f * std::pow(10.f, -26.f / 20.f) * 0.5f;
    EXPECT_NEAR(source->effectiveGain(), expected, 1e-5);
    source->mute = true;
    // Lets the changed mute field reach the device before the gain is read.
    Frames(1);
    EXPECT_FLOAT_EQ(source->effectiveGain(), 0);
    source->mute = false;
    // A group of another mixer is not taken: the source stays on its own.
    AudioMixer other;
    source->outputAudioMixerGroup = other.AddGroup("Stray");
    Frames(1);
    EXPECT_NEAR(source->effectiveGain(), expected, 1e-5);
}
