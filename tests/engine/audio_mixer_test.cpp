/*
 * Checks the decibel conversion, the mixer's group tree and the gain a source ends up with on the
 * null device. Group levels are set in decibels through named parameters, turned into linear
 * factors and multiplied from parent to child; the source and listener volumes are then multiplied
 * in. No clip is played, since the gain can be read from the settings alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Decibel.h"

using namespace engine;

TEST(Decibel, LinearToDecibelsAndBack) {
    struct Row {
        float linear;
        float db;
    };
    // The scale is 20 * log10(x): 0.5 gives -6.0206 dB and 0.1 gives -20 dB.
    for (const Row& row :
         {Row{1.0f, 0.0f}, Row{0.5f, -6.0206f}, Row{0.1f, -20.0f}, Row{2.0f, 6.0206f}, Row{0.001f, -60.0f}}) {
        EXPECT_NEAR(Decibel::FromLinear(row.linear), row.db, 1e-3) << row.linear;
        EXPECT_NEAR(Decibel::ToLinear(row.db), row.linear, 1e-4) << row.db;
    }
    // Zero, negative and NaN input all land on the -144 dB floor, so no infinity or NaN gets into
    // the mixer.
    EXPECT_EQ(Decibel::FromLinear(0.0f), -144.0f);
    EXPECT_EQ(Decibel::FromLinear(-0.5f), -144.0f);
    EXPECT_EQ(Decibel::FromLinear(NAN), -144.0f);
    EXPECT_LT(Decibel::ToLinear(-144.0f), 1e-7f);
    // The floor converts back to about 6.3e-8, tiny but not exactly zero.
    EXPECT_GT(Decibel::ToLinear(-144.0f), 0.0f);
}

TEST(AudioMixer, ExposedParametersSetReadAndClearGroupVolumes) {
    AudioMixer mixer;
    MixerGroup* master = mixer.AddGroup("Master", nullptr, 0.0f, "Master_Volume");
    MixerGroup* bgm = mixer.AddGroup("BGM", master, -3.0f, "BGM_Volume");
    ASSERT_TRUE(master && bgm);

    // A value no group has, so the check below proves that GetFloat wrote to it.
    float db = 99;
    ASSERT_TRUE(mixer.GetFloat("BGM_Volume", db));
    EXPECT_EQ(db, -3.0f);
    EXPECT_TRUE(mixer.SetFloat("BGM_Volume", -12.0f));
    ASSERT_TRUE(mixer.GetFloat("BGM_Volume", db));
    EXPECT_EQ(db, -12.0f);
    // Clearing drops the override and brings back the -3 dB given when the group was added.
    EXPECT_TRUE(mixer.ClearFloat("BGM_Volume"));
    ASSERT_TRUE(mixer.GetFloat("BGM_Volume", db));
    EXPECT_EQ(db, -3.0f);

    db = 42;
    EXPECT_FALSE(mixer.SetFloat("UI_Volume", -6.0f));
    EXPECT_FALSE(mixer.GetFloat("UI_Volume", db));
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(db, 42);
    EXPECT_FALSE(mixer.ClearFloat("UI_Volume"));
}

TEST(AudioMixer, GroupsAreUniqueAndParentsMustBelong) {
    AudioMixer mixer;
    AudioMixer other;
    MixerGroup* master = mixer.AddGroup("Master", nullptr, 0, "Master_Volume");
    // The four refusals are a name already used, an empty name, a parent from another mixer and a
    // parameter name already taken.
    EXPECT_EQ(mixer.AddGroup("Master"), nullptr);
    EXPECT_EQ(mixer.AddGroup("", master), nullptr);
    EXPECT_EQ(mixer.AddGroup("SFX", other.AddGroup("Elsewhere")), nullptr);
    EXPECT_EQ(mixer.AddGroup("SFX", master, 0, "Master_Volume"), nullptr);
    EXPECT_EQ(mixer.FindGroup("Master"), master);
    // The refused attempts left no half-made group behind.
    EXPECT_EQ(mixer.FindGroup("SFX"), nullptr);
    EXPECT_EQ(mixer.Groups().size(), 1u);
}

TEST(AudioMixer, GainMultipliesDownTheTree) {
    AudioMixer mixer;
    MixerGroup* master = mixer.AddGroup("Master", nullptr, 0, "Master_Volume");
    MixerGroup* sfx = mixer.AddGroup("SFX", master, 0, "SFX_Volume");
    MixerGroup* ui = mixer.AddGroup("UI", master);
    mixer.SetFloat("Master_Volume", Decibel::FromLinear(0.5f));
    mixer.SetFloat("SFX_Volume", Decibel::FromLinear(0.5f));
    // Half of half: the group's own 0.5 times the master's 0.5. "UI" stays at 0 dB and so carries
    // only the master's factor.
    EXPECT_NEAR(sfx->Gain(), 0.25f, 1e-5);
    EXPECT_NEAR(ui->Gain(), 0.5f, 1e-5);
    mixer.SetFloat("Master_Volume", Decibel::kSilence);
    EXPECT_LT(ui->Gain(), 1e-7f);
}

TEST(AudioMixer, SourceGainIsVolumeTimesGroupTimesListener) {
    auto device = AudioDevice::Create(AudioBackend::Null);
    AudioMixer& mixer = device->Mixer();
    MixerGroup* master = mixer.AddGroup("Master", nullptr, 0, "Master_Volume");
    MixerGroup* bgm = mixer.AddGroup("BGM", master, 0, "BGM_Volume");
    auto source = device->CreateSource();
    source->SetVolume(0.8f);
    // With no group set, the volume alone decides the gain.
    EXPECT_FLOAT_EQ(source->EffectiveGain(), 0.8f);
    source->SetGroup(bgm);
    mixer.SetFloat("BGM_Volume", Decibel::FromLinear(0.5f));
    device->SetListenerVolume(0.5f);
    EXPECT_NEAR(source->EffectiveGain(), 0.8f * 0.5f * 0.5f, 1e-5);
    mixer.SetFloat("Master_Volume", 6.0206f);  // a group may lift the sound
    // 0.8 * 0.5 * 0.5 is 0.2, and +6.0206 dB on the master doubles it to 0.4.
    EXPECT_NEAR(source->EffectiveGain(), 0.8f * 0.5f * 0.5f * 2.0f, 1e-4);

    // Volumes are linear 0..1.
    source->SetVolume(3.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
    device->SetListenerVolume(7.0f);
    EXPECT_EQ(device->ListenerVolume(), 1.0f);

    // A group of another device's mixer is not taken.
    auto other = AudioDevice::Create(AudioBackend::Null);
    source->SetGroup(other->Mixer().AddGroup("BGM"));
    // The refused group has the same name as the current one, so belonging is decided by the mixer
    // and not by name. The source keeps its old group, while a null group, as below, does detach
    // it.
    EXPECT_EQ(source->Group(), bgm);
    source->SetGroup(nullptr);
    EXPECT_EQ(source->Group(), nullptr);
}
