#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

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
        if (device->Kind() != engine::AudioBackend::Real) GTEST_SKIP() << "OpenAL has no output here";
    }
    as::SoundClipPtr& ClipOf(const std::shared_ptr<lw::AudioSoundAsset>& table, int entry) {
        return table->audioSoundInfos->at(static_cast<size_t>(entry)).audioClip;
    }
    // Frames until the clip's load has ended, a few seconds at most.
    void FramesUntilSettled(const as::SoundClipPtr& clip) {
        for (int i = 0; i < 300 && clip->LoadState() == SoundClipLoadState::Loading; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frames(1);
        }
    }
};

TEST_F(BackgroundLoadTest, TheFirstRequestSoundsWhileTheClipsStillDecode) {
    auto table = Table("GameSounds", {Entry("music", "BGM", sound->Clip("sounds/music_loop.ogg")),
                                      Entry("pickup", "SFX", sound->Clip("sounds/pickup.ogg"))});
    auto* facade = MakeFacade({Bus("BGM", 2), Bus("SFX", 4)}, {table});
    facade->LoadAllSoundAssets();
    EXPECT_EQ(ClipOf(table, 0)->LoadState(), SoundClipLoadState::Loading) << "nothing decoded on the spot";

    AudioSourceScr* music = facade->Play(AudioSoundIdentify::FromNames("GameSounds", "music"));
    ASSERT_NE(music, nullptr) << "played at once, not dropped nor started late";
    EXPECT_TRUE(EngineSource(music).IsPlaying());
    EXPECT_EQ(ClipOf(table, 0)->LoadState(), SoundClipLoadState::Loaded);

    // The others arrive with the frames, unasked.
    FramesUntilSettled(ClipOf(table, 1));
    EXPECT_EQ(ClipOf(table, 1)->LoadState(), SoundClipLoadState::Loaded);
    EXPECT_TRUE(deviceLog.empty());
}

TEST_F(BackgroundLoadTest, AClipThatFailsInTheBackgroundPlaysNothingAndHoldsNoVoice) {
    const std::string bad = dataDir + "/damaged.ogg";
    std::ofstream(bad) << "OggS and then nothing a decoder wants";
    auto table =
        Table("GameSounds",
              {Entry("damaged", "SFX",
                     std::make_shared<as::DeviceSoundClip>(*device, device->LoadClip(bad, false), bad)),
               Entry("pickup", "SFX", sound->Clip("sounds/pickup.ogg"))});
    auto* facade = MakeFacade({Bus("SFX", 1, 0, false)}, {table});
    facade->LoadAllSoundAssets();

    EXPECT_EQ(facade->Play(AudioSoundIdentify::FromNames("GameSounds", "damaged")), nullptr);
    EXPECT_EQ(ClipOf(table, 0)->LoadState(), SoundClipLoadState::Failed);
    ASSERT_EQ(deviceLog.size(), 1u);
    EXPECT_EQ(deviceLog[0].rfind(engine::AudioDevice::kLogClipFailed, 0), 0u) << deviceLog[0];
    // The bus's one voice, which may not be taken over, is still there for a good sound.
    AudioSourceScr* pickup = facade->Play(AudioSoundIdentify::FromNames("GameSounds", "pickup"));
    ASSERT_NE(pickup, nullptr);
    EXPECT_TRUE(EngineSource(pickup).IsPlaying());
}
