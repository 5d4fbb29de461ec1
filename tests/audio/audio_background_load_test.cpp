/*
 * Plays sounds through the facade while their clips are still undecoded, to check that a first
 * request neither gets lost nor leaves a voice occupied. The fixture swaps the null device for the
 * real backend and skips its tests where that is not available. Tables mix clips from the sound
 * engine with one made from a damaged file, and the device log shows whether decoding failed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AudioWorldTest.h"
#include "audio/lightweight/AudioSourceScr.h"

using lw::AudioSoundIdentify;
using lw::AudioSourceScr;
using MyManager::GameElements::AudioSystem::SoundClipLoadState;

// The sound library on a device that decodes its files in the background (OpenAL Soft's silent
// output in tests).
class BackgroundLoadTest : public AudioWorldTest {
  protected:
    engine::AudioBackend Backend() const override { return engine::AudioBackend::Real; }
    void SetUp() override {
        AudioWorldTest::SetUp();
        // The device may come up as another kind than the one asked for, so the kind is checked
        // after creation. A skip here leaves out the test body, but TearDown still runs.
        if (device->Kind() != engine::AudioBackend::Real) GTEST_SKIP() << "OpenAL has no output here";
    }
    // Returns the table's own clip pointer, so its load state can be followed across plays. An
    // index past the end throws.
    as::SoundClipPtr& ClipOf(const std::shared_ptr<lw::AudioSoundAsset>& table, int entry) {
        return table->audioSoundInfos->at(static_cast<size_t>(entry)).audioClip;
    }
};

TEST_F(BackgroundLoadTest, TheFirstRequestOfEachSoundPlaysAtOnce) {
    auto table = Table("GameSounds", {Entry("music", "BGM", sound->Clip("sounds/music_loop.ogg")),
                                      Entry("pickup", "SFX", sound->Clip("sounds/pickup.ogg"))});
    auto* facade = MakeFacade({Bus("BGM", 2), Bus("SFX", 4)}, {table});
    // Starts the music loading but leaves the short sound alone, so the two plays below begin from
    // different load states.
    facade->LoadAllSoundAssets();
    EXPECT_EQ(ClipOf(table, 0)->LoadState(), SoundClipLoadState::Loading)
        << "the music decodes off this thread";
    EXPECT_EQ(ClipOf(table, 1)->LoadState(), SoundClipLoadState::Unloaded)
        << "a short sound waits for its play";

    // Asked for while still decoding, the music is waited for rather than dropped or started late.
    AudioSourceScr* music = facade->Play(AudioSoundIdentify::FromNames("GameSounds", "music"));
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(EngineSource(music).IsPlaying());
    // Loaded directly after Play, with no frame in between, so the call itself waited for the
    // decoding.
    EXPECT_EQ(ClipOf(table, 0)->LoadState(), SoundClipLoadState::Loaded);
    AudioSourceScr* pickup = facade->Play(AudioSoundIdentify::FromNames("GameSounds", "pickup"));
    ASSERT_NE(pickup, nullptr);
    EXPECT_TRUE(EngineSource(pickup).IsPlaying());
    EXPECT_TRUE(deviceLog.empty());
}

TEST_F(BackgroundLoadTest, AClipThatFailsInTheBackgroundPlaysNothingAndHoldsNoVoice) {
    const std::string bad = dataDir + "/damaged.ogg";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // LoadClip opens it.
    std::ofstream(bad) << "OggS and then nothing a decoder wants";
    auto table =
        Table("GameSounds",
              {Entry("damaged", "SFX",
                     std::make_shared<as::DeviceSoundClip>(*device, device->LoadClip(bad, false), bad)),
               Entry("pickup", "SFX", sound->Clip("sounds/pickup.ogg"))});
    // One voice that may not be replaced: if the failed sound kept it, the pickup below would get
    // none.
    auto* facade = MakeFacade({Bus("SFX", 1, 0, false)}, {table});
    facade->LoadAllSoundAssets();

    // The failure is known by the time Play returns, so the caller gets null rather than a silent
    // voice.
    EXPECT_EQ(facade->Play(AudioSoundIdentify::FromNames("GameSounds", "damaged")), nullptr);
    EXPECT_EQ(ClipOf(table, 0)->LoadState(), SoundClipLoadState::Failed);
    ASSERT_EQ(deviceLog.size(), 1u);
    // Finding the text at position 0 makes this a prefix check, which leaves the rest of the line
    // free to vary.
    EXPECT_EQ(deviceLog[0].rfind(engine::AudioDevice::kLogClipFailed, 0), 0u) << deviceLog[0];
    // The bus's one voice, which may not be taken over, is still there for a good sound.
    AudioSourceScr* pickup = facade->Play(AudioSoundIdentify::FromNames("GameSounds", "pickup"));
    ASSERT_NE(pickup, nullptr);
    EXPECT_TRUE(EngineSource(pickup).IsPlaying());
}
