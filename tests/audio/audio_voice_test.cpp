/*
 * Checks one voice at a time as a bus hands it out: what it takes from a sound entry, when it
 * counts as free again, and how pausing, locking and fading change that. The fixture builds a
 * manager with a single "SFX" bus of eight voices. Tests start entries through the bus, move the
 * clock with Frames or Seconds, then read the state from the voice and the values from its
 * Output(). A stopped or finished voice is the next one handed out, and several tests rely on this
 * to get the same voice twice.
 */
#include <gtest/gtest.h>

#include <set>

#include "AudioWorldTest.h"
#include "audio/lightweight/AudioBusScr.h"
#include "audio/lightweight/AudioSourceScr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using lw::AudioSourceScr;
using lw::FadeBehaviour;

class VoiceTest : public AudioWorldTest {
  protected:
    void SetUp() override {
        AudioWorldTest::SetUp();
        // With one bus configured, index 0 is the only bus, and the tests play on it without
        // looking it up by name.
        facade = MakeFacade({Bus("SFX", 8)});
        bus = facade->AudioBusScrs().at(0);
    }
    lw::AudioLightweightManager* facade = nullptr;
    // Belongs to the facade and is not deleted here. It must be fetched again after the facade is
    // initialised anew.
    lw::AudioBusScr* bus = nullptr;
};

TEST_F(VoiceTest, RandomisedEntryDrawsEveryValueWithinItsRange) {
    lw::AudioSoundInfo info = Sound("pop", "SFX", 5.0);
    info.randomizeClip = true;
    info.audioClips = {MakeClip("a", 5), MakeClip("b", 5), MakeClip("c", 5)};
    info.randomizeVolume = true;
    info.volumeRange = {0.25f, 0.75f};
    info.randomizePitch = true;
    info.pitchRange = {0.9f, 1.1f};
    info.randomizeDelay = true;
    info.delayRange = {0.1f, 0.3f};
    std::set<const void*> clipsSeen;
    // No time passes inside the loop, so each voice is seen exactly as Play left it. If the three
    // clips are equally likely, 200 draws miss one of them with a chance of about 3 * (2/3)^200,
    // which is practically zero.
    for (int i = 0; i < 200; ++i) {
        AudioSourceScr* voice = bus->Play(&info);
        ASSERT_NE(voice, nullptr);
        const auto* out = voice->Output();
        EXPECT_GE(out->Volume(), 0.25f);
        EXPECT_LE(out->Volume(), 0.75f);
        // Compared exactly, because the volume that fades return to has to be the drawn number
        // itself and not a second draw.
        EXPECT_EQ(voice->Fade_DefaultVolume(), out->Volume());
        EXPECT_GE(out->Pitch(), 0.9f);
        EXPECT_LE(out->Pitch(), 1.1f);
        EXPECT_TRUE(EngineSource(voice).IsWaiting()) << "a delay of at least 0.1 s holds the start";
        clipsSeen.insert(out->Clip().get());
        // Gives the voice back on every turn; without it the ninth Play would find all eight
        // voices taken.
        voice->Stop();
    }
    EXPECT_EQ(clipsSeen.size(), 3u) << "every clip of the list is drawn";
}

TEST_F(VoiceTest, FixedRangeVolumeIsAlsoTheTargetOfALaterFadeIn) {
    lw::AudioSoundInfo info = Sound("loop", "SFX", 10.0);
    info.randomizeVolume = true;
    // Equal ends pin the draw to 0.5, so the fade target can be compared with a known number.
    info.volumeRange = {0.5f, 0.5f};
    AudioSourceScr* voice = bus->Play(&info);
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->Output()->Volume(), 0.5f);
    // This fade-in names no entry: it restarts the sounding voice from 0 and climbs to the drawn
    // 0.5, not to full volume.
    ASSERT_TRUE(voice->FadeIn(0.5f, true));
    EXPECT_FLOAT_EQ(voice->Fade_StartVolume(), 0.0f);
    EXPECT_FLOAT_EQ(voice->Fade_TargetVolume(), 0.5f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(voice->Output()->Volume(), 0.5f);
}

TEST_F(VoiceTest, EndOfSoundFreesTheVoiceAndHandsItBack) {
    lw::AudioSoundInfo info = Sound("short", "SFX", 0.5);
    AudioSourceScr* voice = bus->Play(&info);
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(voice->IsFree());
    EXPECT_TRUE(voice->IsPlaying());
    // At 0.4 s the half-second clip still sounds; the next step reaches 0.6 s, past its end.
    Seconds(0.4);
    EXPECT_FALSE(voice->IsFree());
    Seconds(0.2);
    EXPECT_TRUE(voice->IsFree());
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(voice->Output()->Enabled());
    EXPECT_EQ(voice->Output()->Clip(), nullptr);
    // The returned voice moves to the front of the bus list.
    EXPECT_EQ(bus->AudioSourceScrs().front(), voice);
}

TEST_F(VoiceTest, DelayedLoopingPausedAndGloballyPausedSoundsAreNotReclaimed) {
    lw::AudioSoundInfo delayed = Sound("late", "SFX", 0.2);
    delayed.delay = 0.5f;
    AudioSourceScr* voice = bus->Play(&delayed);
    // The sound runs from 0.5 s to 0.7 s: 0.4 s falls inside the delay, and 0.9 s lies past the
    // end.
    Seconds(0.4);
    EXPECT_FALSE(voice->IsFree()) << "still waiting on its delay";
    Seconds(0.5);
    EXPECT_TRUE(voice->IsFree());

    lw::AudioSoundInfo looped = Sound("loop", "SFX", 0.2);
    looped.loop = true;
    voice = bus->Play(&looped);
    // Five times the clip length, so a voice that ignored the loop flag would be free by now.
    Seconds(1.0);
    EXPECT_TRUE(voice->IsPlaying());

    lw::AudioSoundInfo paused = Sound("held", "SFX", 0.2);
    AudioSourceScr* held = bus->Play(&paused);
    ASSERT_TRUE(held->Pause());
    Seconds(1.0);
    EXPECT_TRUE(held->IsPausing());
    EXPECT_FALSE(held->IsFree());

    lw::AudioSoundInfo quick = Sound("quick", "SFX", 0.1);
    AudioSourceScr* frozen = bus->Play(&quick);
    // The global pause stops a sound without marking its voice as paused, so a voice that has gone
    // quiet must not be taken for a finished one. The pause lasts 0.5 s against a clip of 0.1 s.
    device->SetListenerPaused(true);
    Seconds(0.5);
    EXPECT_FALSE(frozen->IsFree()) << "nothing is reclaimed under the global pause";
    device->SetListenerPaused(false);
    Seconds(0.5);
    EXPECT_TRUE(frozen->IsFree());
}

TEST_F(VoiceTest, PauseAndResumeAnswerOnlyAStateChange) {
    lw::AudioSoundInfo info = Sound("s", "SFX", 5);
    AudioSourceScr* voice = bus->Play(&info);
    // Both calls return whether they changed something: resuming a playing voice, pausing a paused
    // one, and either call on a free voice give false.
    EXPECT_FALSE(voice->Resume()) << "playing";
    EXPECT_TRUE(voice->Pause());
    EXPECT_FALSE(voice->Pause()) << "already paused";
    EXPECT_TRUE(EngineSource(voice).IsPaused());
    EXPECT_TRUE(voice->Resume());
    EXPECT_TRUE(voice->Output()->IsPlaying());
    voice->Stop();
    EXPECT_FALSE(voice->Pause()) << "free";
    EXPECT_FALSE(voice->Resume()) << "free";
}

TEST_F(VoiceTest, LockedVoiceStaysReservedAfterItsSoundUntilUnlocked) {
    lw::AudioSoundInfo info = Sound("s", "SFX", 0.2);
    AudioSourceScr* voice = bus->Play(&info);
    voice->Lock();
    // The 0.2 s clip is over by now, so only the lock keeps the voice from being free.
    Seconds(0.5);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(voice->IsFree());
    EXPECT_NE(bus->GetFree_AudioSourceScr(), voice);
    // Unlocking frees the voice at once, with no frame in between, since its sound has already
    // ended.
    voice->Unlock();
    EXPECT_TRUE(voice->IsFree());
    EXPECT_EQ(bus->GetFree_AudioSourceScr(), voice);
}

TEST_F(VoiceTest, VoicesAreNamedAfterTheirPlaceInTheBus) {
    std::vector<AudioSourceScr*> voices;
    lw::AudioSoundInfo info = Sound("s", "SFX", 5);
    // No voice is stopped in between, so the eight plays take the whole bus and the order of the
    // calls matches the voice numbers.
    for (int i = 0; i < 8; ++i)
        voices.push_back(bus->Play(&info));
    EXPECT_EQ(voices[0]->gameObject().name(), "Audio Source 00");
    EXPECT_EQ(voices[7]->gameObject().name(), "Audio Source 07");
    EXPECT_EQ(voices[7]->Index(), 7);
}

TEST_F(VoiceTest, FadesRunOnUnscaledTimeWhileTheGameIsPaused) {
    lw::AudioSoundInfo info = Sound("music", "SFX", 60);
    AudioSourceScr* unscaled = bus->Play(&info);
    lw::AudioSoundInfo other = Sound("other", "SFX", 60);
    AudioSourceScr* scaled = bus->Play(&other);
    // Scaled time stops while unscaled time runs on. The scale has to go back to 1 below, or the
    // scaled fade would never finish.
    engine::Time::SetTimeScale(0);
    Frames(1);  // the first step, taken at once, is one unscaled frame and no scaled time
    ASSERT_TRUE(unscaled->FadeTo(0.3f, 0.5f, true));
    ASSERT_TRUE(scaled->FadeTo(0.3f, 0.5f, false));
    Frames(15);  // a quarter of a second
    // Fifteen frames plus the immediate first step make 16 of the fade's 30 frames: 1 - 0.7 *
    // 16/30 is about 0.627. One frame moves the volume by about 0.023, so the 0.02 tolerance
    // catches a fade that is a frame off.
    EXPECT_NEAR(unscaled->Output()->Volume(), 1 - 0.7f * (16.0f / 30.0f), 0.02f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(unscaled->Output()->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(scaled->Output()->Volume(), 1.0f) << "scaled time stands still at time scale 0";
    engine::Time::SetTimeScale(1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(scaled->Output()->Volume(), 0.3f);
}

TEST_F(VoiceTest, FadeOutEndBehavioursAndZeroDuration) {
    lw::AudioSoundInfo info = Sound("s", "SFX", 60);
    AudioSourceScr* voice = bus->Play(&info);
    // A zero duration finishes inside the call, so the voice is free without a frame passing, yet
    // the start volume is still recorded.
    ASSERT_TRUE(voice->FadeOut(0, true, FadeBehaviour::Stop));
    EXPECT_TRUE(voice->IsFree());
    EXPECT_FLOAT_EQ(voice->Fade_StartVolume(), 1.0f);

    voice = bus->Play(&info);
    ASSERT_TRUE(voice->FadeOut(0.5f, true, FadeBehaviour::Pause));
    Seconds(0.6);
    // Ending in a pause keeps the voice occupied at volume 0, which is why the next free voice is
    // a different one.
    EXPECT_TRUE(voice->IsPausing());
    EXPECT_FLOAT_EQ(voice->Output()->Volume(), 0.0f);

    AudioSourceScr* idle = bus->GetFree_AudioSourceScr();
    ASSERT_TRUE(idle->IsFree());
    // A free voice has no sound to fade, so all three kinds of fade refuse and none is left
    // running.
    EXPECT_FALSE(idle->FadeTo(0.5f, 1, true));
    EXPECT_FALSE(idle->FadeIn(1, true));
    EXPECT_FALSE(idle->FadeOut(1, true, FadeBehaviour::Stop));
    EXPECT_FALSE(idle->IsFading());
}

TEST_F(VoiceTest, ReleaseSilencesAndFreesTheVoice) {
    lw::AudioSoundInfo info = Sound("loop", "SFX", 1);
    info.loop = true;
    AudioSourceScr* voice = bus->Play(&info);
    // Looping, locked and fading are three states that would each outlast a plain end of sound;
    // Release has to clear them together.
    voice->Lock();
    voice->FadeTo(0.2f, 2, true);
    voice->Release();
    EXPECT_TRUE(voice->IsFree());
    EXPECT_FALSE(voice->IsLock());
    EXPECT_FALSE(voice->IsFading());
    EXPECT_FALSE(voice->Output()->IsPlaying()) << "a released loop must not play on with no owner";
    Seconds(2.0);
    EXPECT_TRUE(voice->IsFree());
}

TEST_F(VoiceTest, ANewFadeReplacesTheRunningOneAndOwnsTheVoice) {
    // Must exist before the second fade, because replacing a running fade logs the cancellation at
    // that moment.
    engine::LogCapture log;
    lw::AudioSoundInfo info = Sound("s", "SFX", 60);
    AudioSourceScr* voice = bus->Play(&info);
    ASSERT_TRUE(voice->FadeTo(0.0f, 1.0f, true));
    Frames(10);
    ASSERT_TRUE(voice->FadeTo(1.0f, 1.0f, true));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, AudioSourceScr::kLogFadeCancelled));
    ASSERT_TRUE(voice->FadeTo(0.5f, 0.5f, true));
    EXPECT_TRUE(voice->IsFading());
    Seconds(0.6);
    EXPECT_FALSE(voice->IsFading());
    EXPECT_FLOAT_EQ(voice->Output()->Volume(), 0.5f) << "only the last fade moved the volume to its end";
    // Goes past the one-second length of both replaced fades; one still alive would have dragged
    // the volume towards 0 or 1.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(voice->Output()->Volume(), 0.5f);
}

TEST_F(VoiceTest, AFadeNeverCarriesOverToTheNextSoundOfTheVoice) {
    lw::AudioSoundInfo first = Sound("first", "SFX", 60);
    lw::AudioSoundInfo second = Sound("second", "SFX", 60);
    AudioSourceScr* voice = bus->Play(&first);
    ASSERT_TRUE(voice->FadeOut(1.0f, true, FadeBehaviour::Stop));
    Frames(10);
    voice->Stop();
    AudioSourceScr* again = bus->Play(&second);
    ASSERT_EQ(again, voice) << "the freed voice is reused first";
    // Longer than the old fade, whose Stop behaviour would have ended the new sound. The full
    // volume also shows that the partly faded level was not kept.
    Seconds(1.5);
    EXPECT_TRUE(again->IsPlaying()) << "the old fade-out must not stop the new sound";
    EXPECT_FLOAT_EQ(again->Output()->Volume(), 1.0f);

    ASSERT_TRUE(again->FadeOut(1.0f, true, FadeBehaviour::Stop));
    Frames(10);
    // Here nothing stops the voice first, so Play itself has to cancel the fade.
    ASSERT_TRUE(again->Play(&first)) << "a new sound straight on a fading voice";
    Seconds(1.5);
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_FLOAT_EQ(again->Output()->Volume(), 1.0f);
}

TEST_F(VoiceTest, AnEntryWithAnEmptyClipListIsRefusedNotIndexed) {
    lw::AudioSoundInfo info = Sound("none", "SFX");
    info.randomizeClip = true;
    info.audioClips.clear();
    AudioSourceScr* voice = bus->GetFree_AudioSourceScr();
    EXPECT_FALSE(voice->Play(&info));
    EXPECT_FALSE(voice->FadeIn(&info, 1, true));
    // A refused entry takes no voice: the bus returns null and finds no voice in use for the
    // entry.
    EXPECT_EQ(bus->Play(&info), nullptr);
    EXPECT_EQ(bus->GetUsing_AudioSourceScr(&info), nullptr);
    EXPECT_TRUE(voice->IsFree());
}

TEST_F(VoiceTest, OverriddenGroupsLastOneSoundAndDirectChangesLastUntilTheNextPlay) {
    facade->audioBusAsset->audioBusInfos->at(0).stereoPan = -0.25f;
    // the bus copies its entry at set-up; rebuild it with the changed defaults
    facade->Initialized();
    bus = facade->AudioBusScrs().at(0);
    lw::AudioSoundInfo panned = Sound("left", "SFX", 60);
    // Two switches are on here. The plain entry below sets neither, so it shows what the voice
    // falls back to.
    panned.overrideMode = true;
    panned.stereoPan = 1.0f;
    panned.spatialBlend = 0.5f;
    panned.reverbZoneMix = 0.2f;
    panned.overrideOutput = true;
    panned.audioMixerGroup = "UI";
    lw::AudioSoundInfo plain = Sound("plain", "SFX", 60);

    AudioSourceScr* voice = bus->Play(&panned);
    EXPECT_FLOAT_EQ(voice->Output()->StereoPan(), 1.0f);
    EXPECT_EQ(voice->Output()->OutputGroup(), "UI");
    // Frees the voice so that the plain entry lands on the same one; on a fresh voice, leftover
    // settings would go unnoticed.
    voice->Stop();
    ASSERT_EQ(bus->Play(&plain), voice);
    EXPECT_FLOAT_EQ(voice->Output()->StereoPan(), -0.25f);
    EXPECT_FLOAT_EQ(voice->Output()->SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(voice->Output()->ReverbZoneMix(), 1.0f);
    EXPECT_EQ(voice->Output()->OutputGroup(), "SFX");

    // Changes made directly on the source show up in the output at once, but the next Play
    // overwrites them with the entry's pitch and the bus's pan.
    voice->AudioSource()->SetPitch(1.4f);
    voice->AudioSource()->SetStereoPan(0.5f);
    EXPECT_FLOAT_EQ(voice->Output()->Pitch(), 1.4f);
    voice->Stop();
    ASSERT_EQ(bus->Play(&plain), voice);
    EXPECT_FLOAT_EQ(voice->Output()->Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(voice->Output()->StereoPan(), -0.25f);
}
