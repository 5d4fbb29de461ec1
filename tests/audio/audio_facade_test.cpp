/*
 * Drives the audio library through its facade, from an identifier to a table entry, its clip, its
 * bus and finally a voice. The fixture supplies one table and three buses, and tests swap clips or
 * add entries to reach the edge cases. Clip loading gets the most care: a request may find its
 * clip loaded, unloaded, failed or still loading, and each state has its own outcome. Stopping,
 * pausing and fading are checked by comparing the returned voice with the one that Play gave.
 */
#include <gtest/gtest.h>

#include "AudioWorldTest.h"
#include "audio/lightweight/AudioBusScr.h"
#include "audio/lightweight/AudioSourceScr.h"

using lw::AudioSoundIdentify;
using lw::AudioSourceScr;
using MyManager::GameElements::AudioSystem::SoundClipLoadState;

// A clip whose load takes a while: Loading from the request until Finish.
class SlowClip : public as::DeviceSoundClip {
  public:
    using DeviceSoundClip::DeviceSoundClip;
    // Loading takes precedence over everything else. Once Finish has run, the base class answers,
    // so the state reported is that of the wrapped engine clip.
    SoundClipLoadState LoadState() const override {
        if (loading) return SoundClipLoadState::Loading;
        return ready ? DeviceSoundClip::LoadState() : SoundClipLoadState::Unloaded;
    }
    // Does not call the base class, so the load stays pending until the test calls Finish, however
    // many frames pass.
    void LoadAudioData() override { loading = true; }
    void Finish() {
        loading = false;
        ready = true;
    }
    bool loading = false;
    bool ready = false;
};

class FacadeTest : public AudioWorldTest {
  protected:
    void SetUp() override {
        AudioWorldTest::SetUp();
        // Tests address these entries by position: 0 is the looping music on "BGM", 1 is the short
        // "pop" on "SFX".
        table = Table("GameSounds", {Sound("music", "BGM", 30), Sound("pop", "SFX", 0.3)});
        table->audioSoundInfos->at(0).loop = true;
        facade = MakeFacade({Bus("BGM", 2), Bus("SFX", 4), Bus("UI", 2)}, {table});
    }
    // Returns a reference into the table, so a test can assign another clip and the facade finds
    // it at the next Play.
    as::SoundClipPtr& ClipOf(int entry) {
        return table->audioSoundInfos->at(static_cast<size_t>(entry)).audioClip;
    }
    std::shared_ptr<lw::AudioSoundAsset> table;
    lw::AudioLightweightManager* facade = nullptr;
};

TEST_F(FacadeTest, PlayByIdentifyFindsTableEntryAndBus) {
    AudioSourceScr* voice = facade->Play(AudioSoundIdentify::FromNames("GameSounds", "pop"));
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->GetAudioBusScr(), facade->GetAudioBusScr("SFX"));
    EXPECT_TRUE(voice->Output()->IsPlaying());
    EXPECT_EQ(voice->Output()->OutputGroup(), "SFX");
    // Play has already worked above although the flag is still false; it turns true once a frame
    // has run. Callers need not wait for it before playing.
    EXPECT_FALSE(facade->IsInitialized()) << "ready from its first frame on";
    Frames(1);
    EXPECT_TRUE(facade->IsInitialized());
}

TEST_F(FacadeTest, IdentifyConstructedFromIdsAlonePlays) {
    AudioSoundIdentify byIds{table->assetId, table->audioSoundInfos->at(1).soundId};
    EXPECT_NE(lw::AudioLightweightManager::Instance()->Play(byIds), nullptr);
}

TEST_F(FacadeTest, UnknownNamesPlayNothingAndLoadNothing) {
    // An unloaded clip makes an unwanted load visible: if a failed lookup touched this entry, its
    // state would no longer be Unloaded.
    ClipOf(1) = sound->Clip("sounds/pickup.ogg");
    struct Case {
        AudioSoundIdentify id;
        const char* why;
    };
    for (const Case& c : {Case{AudioSoundIdentify::FromNames("Other", "pop"), "no such table"},
                          Case{AudioSoundIdentify::FromNames("GameSounds", "nope"), "no such entry"},
                          Case{AudioSoundIdentify{}, "empty identify"}}) {
        EXPECT_EQ(facade->Play(c.id), nullptr) << c.why;
    }
    EXPECT_EQ(ClipOf(1)->LoadState(), SoundClipLoadState::Unloaded);
}

TEST_F(FacadeTest, AnEntryOnAnUnknownBusNeverPlays) {
    // The facade has no bus called "Nowhere", so the entry is found but has nowhere to play and
    // the result is null.
    table->audioSoundInfos->push_back(Sound("lost", "Nowhere"));
    EXPECT_EQ(facade->Play(AudioSoundIdentify::FromNames("GameSounds", "lost")), nullptr);
}

TEST_F(FacadeTest, AnUnloadedClipIsLoadedAndPlayedOnItsFirstRequest) {
    // A clip fetched from the sound engine by path starts out Unloaded, which the next line
    // confirms before the request is made.
    ClipOf(0) = sound->Clip("sounds/music_loop.ogg");
    ASSERT_EQ(ClipOf(0)->LoadState(), SoundClipLoadState::Unloaded);
    AudioSourceScr* music = facade->Play(AudioSoundIdentify::FromNames("GameSounds", "music"));
    ASSERT_NE(music, nullptr) << "the music must not be dropped on its first request";
    EXPECT_EQ(ClipOf(0)->LoadState(), SoundClipLoadState::Loaded);
    EXPECT_TRUE(music->Output()->IsPlaying());
    EXPECT_TRUE(EngineSource(music).IsPlaying());
}

TEST_F(FacadeTest, AClipThatFailedToLoadIsTriedAgainAtTheNextRequest) {
    ClipOf(1) = sound->Clip("sounds/no_such_sound.ogg");
    const AudioSoundIdentify pop = AudioSoundIdentify::FromNames("GameSounds", "pop");
    EXPECT_EQ(facade->Play(pop), nullptr);
    EXPECT_EQ(ClipOf(1)->LoadState(), SoundClipLoadState::Failed);
    EXPECT_EQ(facade->Play(pop), nullptr);
    // Two requests leave two log lines. A Failed clip is therefore not given up for good, and a
    // single request does not try twice.
    EXPECT_EQ(deviceLog.size(), 2u) << "one load attempt per request";
}

TEST_F(FacadeTest, ARequestForAClipStillLoadingWaitsForTheLoad) {
    // Wraps the engine clip of a ready-made sound, so the base class has a real clip to report on
    // and play after Finish. The cast is needed to reach EngineClip.
    auto slow = std::make_shared<SlowClip>(
        *device, std::dynamic_pointer_cast<as::DeviceSoundClip>(MakeClip("slow", 30))->EngineClip(), "slow");
    ClipOf(0) = slow;
    // Null here means "not yet" rather than "refused": the request is remembered and carried out
    // later without a second Play.
    EXPECT_EQ(facade->Play(AudioSoundIdentify::FromNames("GameSounds", "music")), nullptr);
    EXPECT_TRUE(slow->loading);
    lw::AudioBusScr* bgm = facade->GetAudioBusScr("BGM");
    // Frames pass while the clip is still loading to show that the waiting request does not start
    // early.
    Frames(5);
    EXPECT_EQ(bgm->GetUsing_AudioSourceScr(ClipOf(0)), nullptr);
    slow->Finish();
    // The waiting request notices the finished load during a later frame, not inside Finish, so
    // frames must run before the voice can exist.
    Frames(2);
    AudioSourceScr* music = bgm->GetUsing_AudioSourceScr(ClipOf(0));
    ASSERT_NE(music, nullptr) << "played once loaded";
    EXPECT_TRUE(music->Output()->Loop());
    EXPECT_TRUE(EngineSource(music).IsPlaying());
}

TEST_F(FacadeTest, DuplicateBusIdsAllFindTheFirstBus) {
    // Initialized replaces the buses, so from then on this pointer serves just for an address
    // comparison and must not be dereferenced.
    lw::AudioBusScr* first = facade->GetAudioBusScr("SFX");
    facade->audioBusAsset->audioBusInfos->push_back(Bus("SFX", 1));
    // Adding to the asset does not create a bus by itself. Rebuilding gives 3 + 1 = 4 buses, with
    // "SFX" at indexes 1 and 3, and the lookup returns index 1.
    facade->Initialized();
    ASSERT_EQ(facade->AudioBusScrs().size(), 4u);
    EXPECT_EQ(facade->GetAudioBusScr(lw::AudioBusIdentify::FromName("SFX")), facade->AudioBusScrs().at(1));
    EXPECT_NE(first, facade->AudioBusScrs().at(1)) << "Initialized builds new buses";
}

TEST_F(FacadeTest, StopByClipActsOnTheFirstBusThatPlaysIt) {
    const auto& clip = table->audioSoundInfos->at(1).audioClip;
    AudioSourceScr* onSfx = facade->Play(clip, "SFX", 1, 1, true, 0);
    AudioSourceScr* onUi = facade->Play(clip, "UI", 1, 1, true, 0);
    ASSERT_TRUE(onSfx && onUi);
    // "SFX" comes before "UI" in the bus list, so the voice there is stopped and the one on "UI"
    // keeps playing. Naming the bus, as in the last check, reaches the other.
    EXPECT_EQ(facade->Stop(clip), onSfx);
    EXPECT_TRUE(onSfx->IsFree());
    EXPECT_TRUE(onUi->IsPlaying());
    EXPECT_EQ(facade->Stop(clip, lw::AudioBusIdentify::FromName("UI")), onUi);
}

TEST_F(FacadeTest, PauseAllThenResumeAllBringsEveryVoiceBack) {
    AudioSourceScr* music = facade->Play(AudioSoundIdentify::FromNames("GameSounds", "music"));
    AudioSourceScr* held = facade->Play(table->audioSoundInfos->at(1).audioClip, "SFX", 1, 1, true, 0);
    // Paused on its own before the global pause. Resume_AllBus makes no distinction between the
    // two, so individual pauses do not survive it.
    ASSERT_TRUE(held->Pause());
    facade->Pause_AllBus();
    EXPECT_TRUE(music->IsPausing());
    Seconds(1);
    facade->Resume_AllBus();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(held->IsPlaying()) << "paused before, resumed too";
}

TEST_F(FacadeTest, RegistryTakesOnlyTablesWithEntries) {
    auto empty = std::make_shared<lw::AudioSoundAsset>();
    empty->OnInspectorGUI_Identify("Empty");
    // The asset has no entry array, so registration is refused without an error and the lookup
    // finds nothing.
    facade->AddSoundAsset(empty);
    EXPECT_EQ(facade->GetAudioSoundAsset("Empty"), nullptr);
    auto more = Table("More", {Sound("ding", "UI")});
    more->Add();
    more->Add();
    // "GameSounds" and "More" make two: adding the same table a second time has no effect, so one
    // Remove is enough to take it out.
    EXPECT_EQ(facade->audioSoundAssets.size(), 2u);
    EXPECT_NE(more->Play("ding"), nullptr);
    more->Remove();
    EXPECT_EQ(facade->GetAudioSoundAsset(more->assetId), nullptr);
}

TEST_F(FacadeTest, SoundOperationsByIdentifyReachThePlayingVoice) {
    const AudioSoundIdentify music = AudioSoundIdentify::FromNames("GameSounds", "music");
    AudioSourceScr* voice = facade->Play(music);
    EXPECT_EQ(facade->Pause(music), voice);
    EXPECT_EQ(facade->Resume(music), voice);
    EXPECT_EQ(facade->FadeOut(music, 0.5f, true, lw::FadeBehaviour::Stop), voice);
    // 0.6 seconds is past the half-second fade, whose Stop behaviour then frees the voice. The
    // last Stop finds nothing left to act on and returns null.
    Seconds(0.6);
    EXPECT_TRUE(voice->IsFree());
    EXPECT_EQ(facade->Stop(music), nullptr);
}
