/*
 * Follows audio settings from the saved record through the settings manager and audio manager to
 * the decibel values at the mixer. Start-up has a fixed order: the settings record is loaded, the
 * late-start hook brings up the audio settings, and the audio manager becomes ready in a following
 * frame. Tests run these steps together or stop between them to see what waits for what. The rest
 * change volumes, focus or quality and read back the mixer, the voices or the device
 * configuration. Expected fade values count frames of 1/60 second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "AudioWorldTest.h"
#include "audio/AudioManager.h"
#include "audio/AudioObjectBuilder.h"
#include "audio/AudioUtilities.h"
#include "audio/lightweight/AudioBusScr.h"
#include "audio/lightweight/AudioSourceScr.h"
#include "audio/mixer/AudioMixerManager.h"
#include "audio/output/DeviceSoundMixer.h"
#include "audio/setting/AudioSettingManager.h"
#include "engine/core/Log.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/GameSettingDataManager.h"
#include "framework/settings/GameSettingManager.h"

using as::AudioManager;
using as::AudioUtilities;
using as::MixerSystem::AudioMixerGroupType;
using as::MixerSystem::AudioMixerManager;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameSetting::GameSettingDataManager;
using MyManager::GameSetting::GameSettingManager;
using MyManager::GameSetting::AudioSetting::AudioQuality;
using MyManager::GameSetting::AudioSetting::AudioSettingData;
using MyManager::GameSetting::AudioSetting::AudioSettingManager;

class AudioSettingsTest : public AudioWorldTest {
  protected:
    void SetUp() override {
        AudioWorldTest::SetUp();
        // Builds just the persistent managers. Tests that need buses and voices add a library with
        // MakeFacade.
        objects = as::AudioObjectBuilder::BuildPersistent(*world);
        mixer = objects.audioMixerManager;
    }
    // Loads the settings record as start-up does (a new one: this data folder is empty).
    void LoadSettings() {
        auto* data =
            world->CreateGameObject("GameSettingDataManager")->AddComponent<GameSettingDataManager>();
        // The load is started by hand and detached. The assertion after it requires the load to be
        // complete without a frame having run.
        data->TStart().Detach();
        ASSERT_TRUE(data->IsInitialized());
    }
    // The settings manager's late start reaches the audio settings through its hook.
    void LateStartSettings() {
        // The hook is a static that must be set before it is called. A failed ASSERT leaves only
        // this helper, so the calling test would go on.
        ASSERT_TRUE(GameSettingManager::lateStartAudioSettings);
        GameSettingManager::lateStartAudioSettings();
    }
    // The order matters: the audio settings need the loaded record, and the audio manager needs
    // both before the frame in which it initializes.
    void StartAll() {
        LoadSettings();
        LateStartSettings();
        Frames(1);
        ASSERT_TRUE(objects.audioManager->IsInitialized());
    }
    as::AudioObjects objects;
    AudioMixerManager* mixer = nullptr;
};

TEST_F(AudioSettingsTest, LinearVolumesBecomeDecibelsAtTheMixer) {
    struct Case {
        float linear, db;
    };
    // Values are clamped to 0..1 and converted as 20 * log10(v): 0.5 gives -6.02 dB and 0.1 gives
    // -20 dB. Zero has no logarithm, so it maps to the floor of -144 dB, as does -0.3 after
    // clamping; 2 is clamped to 1 and gives 0 dB.
    for (const Case& c :
         {Case{0.5f, -6.0206f}, Case{0, -144}, Case{-0.3f, -144}, Case{2, 0}, Case{1, 0}, Case{0.1f, -20}}) {
        mixer->Set_Volume(AudioMixerGroupType::SFX, c.linear);
        EXPECT_NEAR(Db("SFX_Volume"), c.db, 1e-3) << c.linear;
        // Reading back converts the decibels to linear again, so the result is the clamped input:
        // 0 for -0.3 and 1 for 2.
        EXPECT_NEAR(mixer->Get_Volume(AudioMixerGroupType::SFX), std::clamp(c.linear, 0.0f, 1.0f), 1e-4);
    }
    EXPECT_FLOAT_EQ(AudioUtilities::LinearToDecibel(0), -144);
    EXPECT_NEAR(AudioUtilities::LinearToDecibel(0.5f), -6.0206f, 1e-3);
    EXPECT_NEAR(AudioUtilities::LinearToDecibel(2), 6.0206f, 1e-3) << "the helper does not clamp";
    EXPECT_NEAR(AudioUtilities::DecibelToLinear(-6.0206f), 0.5f, 1e-4);

    mixer->Set_Volume(AudioMixerGroupType::UI, 0.5f);
    mixer->Clear_Volume(AudioMixerGroupType::UI);
    EXPECT_FLOAT_EQ(Db("UI_Volume"), 0) << "back to the mixer's own setting";
}

TEST_F(AudioSettingsTest, AMixerWithoutTheParameterReadsFullVolume) {
    engine::AudioMixer bare;
    as::DeviceSoundMixer bareMixer(bare);
    // The bare mixer has no volume parameter. The 0.25 set next is therefore lost, and reading
    // falls back to 1, so an unknown group counts as fully audible rather than silent.
    mixer->audioMixer = &bareMixer;
    mixer->Set_Volume(AudioMixerGroupType::BGM, 0.25f);
    EXPECT_FLOAT_EQ(mixer->Get_Volume(AudioMixerGroupType::BGM), 1.0f);
}

TEST_F(AudioSettingsTest, MixerFadeInRisesFromSilenceInItsDuration) {
    // A frame has to run first so that the step taken inside FadeIn has a frame time of 1/60 to
    // work with.
    Frames(1);
    mixer->FadeIn(AudioMixerGroupType::BGM, 1.0f, true);
    EXPECT_NEAR(mixer->Get_Volume(AudioMixerGroupType::BGM), 1.0f / 60, 1e-4)
        << "the first step is taken at once";
    Seconds(0.5);
    // The step at the call plus 30 frames make 31 steps of 1/60. After 30 more the sum would be
    // 61/60, so the fade must stop exactly at 1, which is 0 dB.
    EXPECT_NEAR(mixer->Get_Volume(AudioMixerGroupType::BGM), 31.0f / 60, 1e-3);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Db("BGM_Volume"), 0);

    mixer->Set_Volume(AudioMixerGroupType::SFX, 0.5f);
    // With a duration of 0 the volume stays at 0.5 and does not jump to the target of 1. Use
    // Set_Volume for an immediate change.
    mixer->FadeTo(AudioMixerGroupType::SFX, 1.0f, 0, true);
    EXPECT_NEAR(mixer->Get_Volume(AudioMixerGroupType::SFX), 0.5f, 1e-5)
        << "a zero-length fade changes nothing";

    mixer->FadeOut(AudioMixerGroupType::UI, 1.0f, true);
    Seconds(0.25);
    // Starts while the fade-out is still running. Left alone, that fade would be near 0.25 after
    // 0.75 seconds; a result of full volume shows that a group has one fade at a time and the
    // latest wins.
    mixer->FadeTo(AudioMixerGroupType::UI, 1.0f, 0.25f, true);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Db("UI_Volume"), 0) << "the new fade replaced the fade-out";
}

TEST_F(AudioSettingsTest, StartUpWithoutAudioSettingsCreatesThemAllOnAtFullVolume) {
    // Puts the mixer at a wrong level first, so the 0 dB checked at the end must have been written
    // by start-up and cannot be a leftover default.
    device->Mixer().SetFloat("BGM_Volume", -30);
    LoadSettings();
    EXPECT_EQ(GameSettingData::AudioSettingData(), nullptr) << "a new settings record has none";
    LateStartSettings();
    AudioSettingData* audio = AudioSettingData::Instance();
    ASSERT_NE(audio, nullptr);
    // The manager and the data class must share one object, or a change made through one would be
    // missed by the other.
    EXPECT_EQ(audio, AudioSettingManager::AudioSettingData());
    EXPECT_TRUE(audio->Master_Active() && audio->Bgm_Active() && audio->Sfx_Active() && audio->Ui_Active());
    EXPECT_FLOAT_EQ(audio->Bgm_Volume(), 1);
    EXPECT_EQ(audio->AudioQuality(), AudioQuality::Default);
    Frames(1);
    for (const char* p : {"Master_Volume", "BGM_Volume", "SFX_Volume", "UI_Volume"})
        EXPECT_FLOAT_EQ(Db(p), 0) << p;
}

TEST_F(AudioSettingsTest, TheAudioManagerWaitsForTheSettingsRecord) {
    Frames(10);
    EXPECT_FALSE(objects.audioManager->IsInitialized());
    LoadSettings();
    // Takes the place of settings saved by an earlier session. They go in after the record is
    // loaded and before the late start, which must adopt them instead of creating new ones.
    auto saved = std::make_unique<AudioSettingData>();
    saved->SetBgm_Volume(0);
    saved->SetBgm_Active(false);
    GameSettingData::SetAudioSettingData(std::move(saved));
    Frames(3);
    // The record alone is not enough: even with audio data in it, the manager waits for the late
    // start.
    EXPECT_FALSE(objects.audioManager->IsInitialized()) << "the audio settings have not been started yet";
    LateStartSettings();
    Frames(1);
    EXPECT_TRUE(objects.audioManager->IsInitialized());
    EXPECT_FLOAT_EQ(Db("BGM_Volume"), -144) << "the player's saved switch, not a default";
    EXPECT_FLOAT_EQ(Db("SFX_Volume"), 0);
}

TEST_F(AudioSettingsTest, SwitchesFadeTheirGroupsOverHalfASecondAlsoWhilePaused) {
    StartAll();
    AudioSettingManager* settings = objects.audioSettingManager;
    // A time scale of 0 stands for a paused game. The fades below still have to advance, so they
    // must run on unscaled time.
    engine::Time::SetTimeScale(0);
    Frames(1);
    settings->ChangeBGMVolume(0);
    AudioSettingData* audio = AudioSettingData::Instance();
    // The stored volume and switch change at once, and a volume of 0 also turns the switch off.
    // Just the mixer level takes time to follow.
    EXPECT_FLOAT_EQ(audio->Bgm_Volume(), 0);
    EXPECT_FALSE(audio->Bgm_Active());
    // The change itself takes the first step, so 14 more frames make 15 of 30 steps, or 0.5. The
    // next 16 pass the end of the fade.
    Frames(14);
    EXPECT_NEAR(mixer->Get_Volume(AudioMixerGroupType::BGM), 0.5f, 0.02f) << "halfway after a quarter second";
    Frames(16);
    EXPECT_FLOAT_EQ(Db("BGM_Volume"), -144);

    // Two groups are started back to back, which shows that their fades run side by side and do
    // not replace each other.
    settings->ChangeSFXVolume(0);
    settings->ChangeUIVolume(0);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Db("SFX_Volume"), -144);
    EXPECT_FLOAT_EQ(Db("UI_Volume"), -144);
    EXPECT_FALSE(audio->Sfx_Active() || audio->Ui_Active());

    settings->ChangeBGMVolume(1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Db("BGM_Volume"), 0);
    EXPECT_TRUE(audio->Bgm_Active());
    EXPECT_FLOAT_EQ(Db("Master_Volume"), 0) << "nothing changes the master";
}

TEST_F(AudioSettingsTest, FocusLossPausesEverySoundAndSilencesAtOnceRegainFadesBack) {
    StartAll();
    auto* library = MakeFacade({Bus("BGM", 2), Bus("SFX", 4)});
    lw::AudioSoundInfo music = Sound("music", "BGM", 60), pop = Sound("pop", "SFX", 60);
    lw::AudioSourceScr* m = library->Play(&music);
    lw::AudioSourceScr* p = library->Play(&pop);
    ASSERT_TRUE(m && p);
    Frames(1);

    // The checks follow without a frame in between: the voices are paused and the master is
    // silenced inside the focus change itself, with no fade.
    world->SetFocus(false);
    EXPECT_TRUE(objects.audioManager->IsDisableAudioWhenFocus());
    EXPECT_TRUE(m->IsPausing() && p->IsPausing());
    EXPECT_TRUE(EngineSource(m).IsPaused());
    EXPECT_FLOAT_EQ(Db("Master_Volume"), -144);
    Seconds(2);
    EXPECT_FLOAT_EQ(Db("Master_Volume"), -144);

    // The voices resume at once while the master rises over half a second, again reaching 15 of 30
    // steps after 14 frames.
    world->SetFocus(true);
    EXPECT_TRUE(m->IsPlaying() && p->IsPlaying());
    Frames(14);
    EXPECT_NEAR(mixer->Get_Volume(AudioMixerGroupType::Master), 0.5f, 0.02f);
    Frames(16);
    EXPECT_FLOAT_EQ(Db("Master_Volume"), 0);
}

TEST_F(AudioSettingsTest, LosingFocusDuringTheMasterFadeInKeepsTheGameSilent) {
    StartAll();
    world->SetFocus(false);
    world->SetFocus(true);
    Frames(6);
    // Makes sure that the fade-in is under way, at about 7/30, before focus is lost again.
    // Otherwise the test could pass without any fade to cancel.
    ASSERT_GT(mixer->Get_Volume(AudioMixerGroupType::Master), 0.1f);
    world->SetFocus(false);
    EXPECT_FLOAT_EQ(Db("Master_Volume"), -144);
    // Longer than the half-second fade, so a fade-in that had not been cancelled would have raised
    // the master by now.
    Seconds(1);
    EXPECT_FLOAT_EQ(Db("Master_Volume"), -144) << "the fade-in must not raise the sound in the background";
}

TEST_F(AudioSettingsTest, MasterOffKeepsSoundsPausedAfterFocusReturns) {
    StartAll();
    auto* library = MakeFacade({Bus("SFX", 2)});
    lw::AudioSoundInfo pop = Sound("pop", "SFX", 60);
    lw::AudioSourceScr* p = library->Play(&pop);
    objects.audioSettingManager->ChangeMasterVolume(0);
    // Lets the fade of the master switch finish, so that the focus changes start from a settled,
    // silent state.
    Seconds(0.6);
    world->SetFocus(false);
    world->SetFocus(true);
    // The return of focus resumes voices only while the master is on. Here it is off, so the voice
    // stays paused and no fade-in starts.
    EXPECT_TRUE(p->IsPausing());
    Seconds(1);
    EXPECT_FLOAT_EQ(Db("Master_Volume"), -144);
}

TEST_F(AudioSettingsTest, TheFocusSwitchOffLeavesSoundAloneButASilencedGameIsRestored) {
    StartAll();
    objects.audioManager->enableDisableAudioWhenFocus = false;
    world->SetFocus(false);
    EXPECT_FLOAT_EQ(Db("Master_Volume"), 0);
    world->SetFocus(true);

    objects.audioManager->enableDisableAudioWhenFocus = true;
    world->SetFocus(false);
    // Turned off while the game is already silenced. Regaining focus must go by that state and not
    // by the switch, or the sound would never come back.
    objects.audioManager->enableDisableAudioWhenFocus = false;
    world->SetFocus(true);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Db("Master_Volume"), 0);
    EXPECT_FALSE(objects.audioManager->IsDisableAudioWhenFocus());
}

TEST_F(AudioSettingsTest, AHandlerErrorIsLoggedForTheMasterAndPassedOnOtherwise) {
    StartAll();
    engine::LogCapture log;
    std::function<void()> boom = [] { throw std::runtime_error("boom"); };
    engine::Subscription onMaster = AudioSettingManager::OnChangeMasterVolume.Subscribe(boom);
    engine::Subscription onMusic = AudioSettingManager::OnChangeBGMVolume.Subscribe(boom);
    // A throwing handler is caught and logged for the master, while the music volume lets the
    // exception reach the caller. Both store the new value before raising the event, so the data
    // is correct either way.
    EXPECT_NO_THROW(objects.audioSettingManager->ChangeMasterVolume(0.5f));
    EXPECT_TRUE(log.Contains(AudioSettingManager::kLogHandlerFailed));
    EXPECT_FLOAT_EQ(AudioSettingData::Instance()->Master_Volume(), 0.5f) << "stored before the handlers run";
    EXPECT_THROW(objects.audioSettingManager->ChangeBGMVolume(0.2f), std::runtime_error);
    EXPECT_FLOAT_EQ(AudioSettingData::Instance()->Bgm_Volume(), 0.2f);
}

TEST_F(AudioSettingsTest, QualityPresetsScaleTheMixingBufferWithinItsLimits) {
    StartAll();
    AudioSettingManager* settings = objects.audioSettingManager;
    ASSERT_EQ(settings->Default_AudioConfiguration().dspBufferSize, 1024);
    int raised = 0;
    engine::Subscription heard = AudioSettingManager::OnChangeAudioQuality.Subscribe([&raised] { ++raised; });
    engine::LogCapture log;

    // The default preset still raises the event, but it must not reset the output.
    settings->ChangeAudioQuality();  // Default
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(log.Contains(as::DeviceSoundEngine::kLogOutputReset)) << "the output is left alone";

    struct Case {
        float gain;
        int buffer;
    };
    // The gain is applied to the default buffer of 1024 and limited to 32..8192: 0.5 gives 512,
    // 0.01 gives 10.24 and is raised to 32, 100 gives 102400 and is cut to 8192. The last case
    // also shows that gains do not build on the previous result, since 32 * 100 would be just
    // 3200.
    for (const Case& c : {Case{0.5f, 512}, Case{0.01f, 32}, Case{100, 8192}}) {
        settings->low_audioConfiguration.dspBufferSize_Gain = c.gain;
        // Zero real voices and 4096 virtual ones lie outside the limits on purpose and must come
        // out as 1 and 512.
        settings->low_audioConfiguration.numRealVoices = 0;
        settings->low_audioConfiguration.numVirtualVoices = 4096;
        // Setting the quality in the data only stores it; the call after it applies the preset to
        // the device.
        AudioSettingData::Instance()->SetAudioQuality(AudioQuality::Low);
        settings->ChangeAudioQuality();
        EXPECT_EQ(sound->Configuration().dspBufferSize, c.buffer) << c.gain;
        EXPECT_EQ(sound->Configuration().numRealVoices, 1);
        EXPECT_EQ(sound->Configuration().numVirtualVoices, 512);
        EXPECT_EQ(sound->Configuration().sampleRate, settings->Default_AudioConfiguration().sampleRate);
    }
    // One event from the default preset and one from each of the three cases.
    EXPECT_EQ(raised, 4);
}
