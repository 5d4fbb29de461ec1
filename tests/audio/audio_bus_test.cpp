/*
 * Exercises one audio bus as a pool of voices: how it grows, which voice it hands out, and what it
 * does once full. Sounds go in through Play or Cross, and the returned voice pointers are compared
 * to tell whether a voice was created, reused, taken over or refused. Locking and stopping voices
 * between calls changes which one the bus picks next. Fades need simulated time, so that test
 * advances frames between its checks.
 */
#include <gtest/gtest.h>

#include "AudioWorldTest.h"
#include "audio/lightweight/AudioBusScr.h"
#include "audio/lightweight/AudioSourceScr.h"

using lw::AudioSourceScr;
using lw::FadeBehaviour;

class BusTest : public AudioWorldTest {
  protected:
    // The bus under test sits at index 1 behind an unrelated "Music" bus, so a mix-up of bus
    // indexes shows. Each call replaces the facade that the fixture remembers.
    lw::AudioBusScr* MakeBus(int maxVoices, int preset = 0, bool canReplace = true) {
        facade = MakeFacade({Bus("Music", 1), Bus("SFX", maxVoices, preset, canReplace)});
        return facade->AudioBusScrs().at(1);
    }
    lw::AudioLightweightManager* facade = nullptr;
};

TEST_F(BusTest, SetUpNamesTheBusAndMakesThePresetVoices) {
    lw::AudioBusScr* bus = MakeBus(1, 2);
    EXPECT_EQ(bus->gameObject().name(), "Audio Bus SFX 01");
    EXPECT_EQ(bus->Index(), 1);
    // The limit is 1 and the preset 2, so the preset wins at set-up. The limit still stops growth:
    // the third Play below has to do without a new voice.
    ASSERT_EQ(bus->AudioSourceScrs().size(), 2u) << "presets are made even beyond the limit";
    lw::AudioSoundInfo a = Sound("a", "SFX", 5), b = Sound("b", "SFX", 5), c = Sound("c", "SFX", 5);
    bus->Play(&a);
    bus->Play(&b);
    bus->Play(&c);
    EXPECT_EQ(bus->AudioSourceScrs().size(), 2u) << "a full bus never grows";
    EXPECT_TRUE(facade->AudioBusScrs().at(0)->AudioSourceScrs().empty());
}

TEST_F(BusTest, PoolGrowsToItsLimitThenReplacesTheVoiceBusyLongest) {
    lw::AudioBusScr* bus = MakeBus(3);
    lw::AudioSoundInfo s1 = Sound("s1", "SFX", 60), s2 = Sound("s2", "SFX", 60), s3 = Sound("s3", "SFX", 60),
                       s4 = Sound("s4", "SFX", 60), s5 = Sound("s5", "SFX", 60);
    AudioSourceScr* v1 = bus->Play(&s1);
    AudioSourceScr* v2 = bus->Play(&s2);
    AudioSourceScr* v3 = bus->Play(&s3);
    ASSERT_TRUE(v1 && v2 && v3);
    EXPECT_EQ(bus->AudioSourceScrs().size(), 3u);
    EXPECT_TRUE(v1 != v2 && v2 != v3 && v1 != v3);

    EXPECT_EQ(bus->Play(&s4), v1) << "the first sound's voice is taken over";
    EXPECT_TRUE(v1->IsUsedClip(s4.audioClip));
    EXPECT_FALSE(v1->IsUsedClip(s1.audioClip));
    EXPECT_EQ(bus->AudioSourceScrs().size(), 3u);

    // After v1 was taken over by s4, v2 has been busy longest and would be next. Locking it moves
    // the choice on to v3.
    v2->Lock();
    EXPECT_EQ(bus->Play(&s5), v3) << "a locked voice is passed over";
}

TEST_F(BusTest, WithoutReplacementAFullBusRefusesAndTheFirstSoundGoesOn) {
    lw::AudioBusScr* bus = MakeBus(1, 0, false);
    lw::AudioSoundInfo first = Sound("first", "SFX", 60), second = Sound("second", "SFX", 60);
    AudioSourceScr* v = bus->Play(&first);
    // With one voice in use and replacement off, Play returns null, so callers must expect no
    // voice even for a valid sound.
    EXPECT_EQ(bus->Play(&second), nullptr);
    EXPECT_TRUE(v->IsUsedClip(first.audioClip));
}

TEST_F(BusTest, ReplacementTakesOverTheOnlyVoiceUnlessItIsLocked) {
    lw::AudioBusScr* bus = MakeBus(1, 0, true);
    lw::AudioSoundInfo first = Sound("first", "SFX", 60), second = Sound("second", "SFX", 60);
    AudioSourceScr* v = bus->Play(&first);
    EXPECT_EQ(bus->Play(&second), v);
    EXPECT_TRUE(v->IsUsedClip(second.audioClip));
    EXPECT_FALSE(v->IsUsedClip(first.audioClip));
    v->Lock();
    EXPECT_EQ(bus->Play(&first), nullptr) << "all voices locked";
}

TEST_F(BusTest, TheMostRecentlyFreedVoiceIsReusedFirst) {
    lw::AudioBusScr* bus = MakeBus(4);
    lw::AudioSoundInfo s = Sound("s", "SFX", 60);
    AudioSourceScr* v1 = bus->Play(&s);
    AudioSourceScr* v2 = bus->Play(&s);
    AudioSourceScr* v3 = bus->Play(&s);
    v1->Stop();
    v3->Stop();
    // v1 was freed first and v3 after it, yet v3 comes back: freeing a voice moves it ahead of
    // those freed earlier.
    EXPECT_EQ(bus->GetFree_AudioSourceScr(), v3);
    v2->Stop();
    EXPECT_EQ(bus->GetFree_AudioSourceScr(), v2);
    const auto& pool = bus->AudioSourceScrs();
    // Stopping v1, v3 and v2 in that order leaves the pool as v2, v3, v1. The pool's own order is
    // the record of which voice was freed last.
    EXPECT_EQ(std::vector<AudioSourceScr*>(pool.begin(), pool.begin() + 3), (std::vector{v2, v3, v1}));
}

TEST_F(BusTest, CrossFadesTheOldSoundOutAndTheNewOneIn) {
    lw::AudioBusScr* bus = MakeBus(2);
    lw::AudioSoundInfo music = Sound("music", "SFX", 60), next = Sound("next", "SFX", 60);
    next.volume = 0.8f;
    AudioSourceScr* old = bus->Play(&music);
    Frames(1);
    // The limit of 2 leaves room for a second voice, which a cross-fade needs because both sounds
    // play during the overlap.
    AudioSourceScr* fresh = bus->Cross(&next, 1.0f, true, FadeBehaviour::Stop);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, old);
    Seconds(0.5);
    // Halfway through a one-second fade the old voice is at 1 * 0.5 = 0.5. The new one rises to
    // its own entry volume, not to 1, so it stands at 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(old->Output()->Volume(), 0.5f, 0.03f);
    EXPECT_NEAR(fresh->Output()->Volume(), 0.4f, 0.03f);
    // 1.1 seconds in total is past the end of the fade, where FadeBehaviour::Stop must have freed
    // the old voice.
    Seconds(0.6);
    EXPECT_TRUE(old->IsFree());
    EXPECT_FLOAT_EQ(fresh->Output()->Volume(), 0.8f);
    EXPECT_TRUE(fresh->IsPlaying());
}

TEST_F(BusTest, OneSoundOperationsFindTheVoiceByClipOrderBeforePoolOrder) {
    lw::AudioBusScr* bus = MakeBus(4);
    lw::AudioSoundInfo a = Sound("a", "SFX", 60), b = Sound("b", "SFX", 60);
    AudioSourceScr* va = bus->Play(&a);
    AudioSourceScr* vb = bus->Play(&b);
    lw::AudioSoundInfo either;
    either.randomizeClip = true;
    either.audioClips = {b.audioClip, a.audioClip};
    // Both clips are playing, and b is listed first in the entry, so b's voice is the answer
    // although a was started earlier.
    EXPECT_EQ(bus->GetUsing_AudioSourceScr(&either), vb);
    EXPECT_EQ(bus->Pause(&a), va);
    EXPECT_TRUE(va->IsPausing());
    EXPECT_EQ(bus->Stop(b.audioClip), vb);
    EXPECT_TRUE(vb->IsFree());
    EXPECT_EQ(bus->Stop(b.audioClip), nullptr) << "nothing plays it any more";
    // Resume without an argument covers the whole bus, including a voice that was paused through
    // its own sound.
    bus->Resume();
    EXPECT_TRUE(va->IsPlaying());
}
