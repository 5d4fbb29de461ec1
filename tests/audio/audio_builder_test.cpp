/*
 * Builds the full set of audio objects in a test world and checks it from the outside. One test
 * loads the table of sound identifiers and plays every entry through the built library, so an
 * identifier, clip and bus that do not fit together fail here. The other switches scenes to
 * separate the objects that end with their scene from those that persist.
 */
#include <gtest/gtest.h>

#include "AudioWorldTest.h"
#include "audio/AudioManager.h"
#include "audio/AudioObjectBuilder.h"
#include "audio/lightweight/AudioBusScr.h"
#include "audio/lightweight/AudioSoundIdentifyTable.h"
#include "audio/lightweight/AudioSourceScr.h"
#include "audio/mixer/AudioMixerManager.h"
#include "audio/setting/AudioSettingManager.h"

using as::AudioObjectBuilder;
using lw::AudioLightweightManager;
using lw::AudioSoundIdentify;

class AudioBuilderTest : public AudioWorldTest {};

TEST_F(AudioBuilderTest, EverySoundOfTheGamePlaysThroughTheBuiltLibrary) {
    as::AudioObjects o = AudioObjectBuilder::Build(*world);
    ASSERT_TRUE(o.audioLightweightManager && o.audioMixerManager && o.audioManager && o.audioSettingManager);
    ASSERT_EQ(AudioLightweightManager::Instance(), o.audioLightweightManager);
    EXPECT_EQ(o.audioLightweightManager->AudioBusScrs().size(), 3u);
    auto roles = lw::AudioSoundIdentifyTable::Load();
    ASSERT_TRUE(roles);
    for (const auto& [role, ids] : roles->Roles()) {
        for (const AudioSoundIdentify& id : ids) {
            lw::AudioSoundInfo* info = o.audioLightweightManager->GetAudioSoundInfo(id);
            ASSERT_NE(info, nullptr) << role;
            // Read before Play, because a first Play loads an unloaded clip itself and would hide
            // a missing preload.
            EXPECT_EQ(info->audioClip->LoadState(), as::SoundClipLoadState::Loaded)
                << id.soundName << ": loaded before any request";
            lw::AudioSourceScr* voice = AudioLightweightManager::Instance()->Play(id);
            ASSERT_NE(voice, nullptr) << role << " " << id.soundName;
            EXPECT_EQ(voice->GetAudioBusScr()->GetAudioBusInfo()->name, info->busName);
        }
    }
    // The music is started separately because its loop flag and mixer group are read from the
    // voice's output, not from the table entry.
    lw::AudioSourceScr* music = o.audioLightweightManager->Play(roles->Get("bgm"));
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Output()->Loop());
    EXPECT_EQ(music->Output()->OutputGroup(), "BGM");
}

TEST_F(AudioBuilderTest, PersistentManagersAreBuiltOnceAndOutliveTheScene) {
    // Build runs as part of loading "Main", so the second visit to that scene calls it again while
    // the persistent managers still exist.
    world->RegisterScene("Main", [](engine::World& w) { AudioObjectBuilder::Build(w); });
    world->RegisterScene("Other", [](engine::World&) {});
    world->LoadScene("Main");
    Frames(1);
    // These pointers are kept to compare identity: the same address after two more scene loads
    // means that no manager was rebuilt.
    auto* settings = MyManager::GameSetting::AudioSetting::AudioSettingManager::Instance();
    auto* manager = as::AudioManager::Instance();
    ASSERT_TRUE(settings && manager && AudioLightweightManager::Instance());
    world->LoadScene("Other");
    Frames(1);
    EXPECT_EQ(AudioLightweightManager::Instance(), nullptr) << "the library belongs to its scene";
    EXPECT_EQ(MyManager::GameSetting::AudioSetting::AudioSettingManager::Instance(), settings);
    EXPECT_EQ(as::AudioManager::Instance(), manager);
    EXPECT_NE(as::MixerSystem::AudioMixerManager::Instance(), nullptr);
    world->LoadScene("Main");
    Frames(1);
    EXPECT_EQ(as::AudioManager::Instance(), manager) << "a second build reuses the persistent managers";
    EXPECT_NE(AudioLightweightManager::Instance(), nullptr);
}
