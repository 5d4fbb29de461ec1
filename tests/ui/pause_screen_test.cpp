/*
 * Opens the pause screen from a running level and checks that its controls show, change and report
 * the stored settings. Tests that need a known state write the settings directly and open the
 * panel again so that it reads them. They then tap a row and compare the store, the look of the
 * control and the "setting_status" events. Showing a setting must send no event, while each change
 * must send exactly one.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioObjectBuilder.h"
#include "framework/settings/audio/AudioSettingData.h"
#include "framework/settings/graphic/GraphicSettingData.h"
#include "ui/ScreensFixture.h"
#include "ui/popups/UiSettingFunctionButton.h"

namespace screens_test {
namespace {

using MyManager::GameSetting::AudioSetting::AudioSettingData;
using MyManager::GameSetting::Graphic::EyeCareMode;
using MyManager::GameSetting::Graphic::GraphicSettingData;

class PauseScreenTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The audio objects are built before StartUp, so the audio settings are there for the
        // screens and for the tests that write them.
        MyManager::GameElements::AudioSystem::AudioObjectBuilder::BuildPersistent(*world);
        WriteLevel(1, RowLevel(21));
        StartUp();
        Settle();
        Tap(homePanel, "PlayBt");
        Settle();
        Tap(playPanel, "PauseBt");
        Settle();
        ASSERT_EQ(Top(), pausePanel);
        Frames(2);
        // Cleared as the last step, so events sent on the way to this screen do not enter the
        // tests' counts.
        cloud->events.clear();
    }
    size_t SettingEvents() { return Events("setting_status").size(); }
    // Valid only after at least one setting event, since back() on an empty list is undefined.
    Parameters LastSetting() { return Events("setting_status").back(); }
    void TapSwitch(const std::string& row) {
        // The row is looked up first so that a missing one is reported here. The assertion leaves
        // only this helper, not the calling test.
        engine::GameObject* node = FindIn(pausePanel->gameObject(), row);
        ASSERT_NE(node, nullptr);
        Tap(pausePanel, row);
    }
    // The look that is shown of an on/off control: its on look, its off look.
    static std::pair<bool, bool> Looks(UiSettingFunction* control) {
        // Only for on/off controls: for another kind of control the cast gives null.
        auto* button = dynamic_cast<UiSettingFunctionButton*>(control);
        return {button->onObj->activeSelf(), button->offObj->activeSelf()};
    }
};

TEST_F(PauseScreenTest, OpeningShowsTheStoredSettingsAndSendsNothing) {
    ASSERT_NE(AudioSettingData::Instance(), nullptr);
    // The panel is already open with the earlier values, so it is opened again below to take these
    // over.
    AudioSettingData::Instance()->SetSfx_Active(false);
    AudioSettingData::Instance()->SetBgm_Active(true);
    GraphicSettingData::Instance()->SetQualityLevel(1);
    GraphicSettingData::Instance()->SetEyeCareMode(EyeCareMode::Night);
    ui->OpenPanel(pausePanel);
    Frames(3);
    // The pair is (on look, off look), so (false, true) means the control shows off.
    EXPECT_EQ(Looks(pausePanel->sfxSetting.Get()), std::make_pair(false, true));
    EXPECT_EQ(Looks(pausePanel->bgmSetting.Get()), std::make_pair(true, false));
    EXPECT_EQ(pausePanel->graphicQualitySetting->Value(), 1);
    // Night is value 2 and so the third look, which is why stateObjs[2] must be the active one.
    EXPECT_EQ(pausePanel->eyeCareSetting->Value(), 2);
    EXPECT_TRUE(pausePanel->eyeCareSetting->stateObjs[2]->activeSelf());
    EXPECT_EQ(SettingEvents(), 0u);
}

TEST_F(PauseScreenTest, SoundEffectsOffSilencesTheInterfaceSoundsTooAndReportsOnce) {
    // Starting from on makes the single tap a change to off, reported as the text "False".
    AudioSettingData::Instance()->SetSfx_Active(true);
    ui->OpenPanel(pausePanel);
    Frames(2);
    Tap(pausePanel, "SfxSetting");
    Frames(2);
    EXPECT_FLOAT_EQ(AudioSettingData::Instance()->Sfx_Volume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioSettingData::Instance()->Ui_Volume(), 0.0f);
    ASSERT_EQ(SettingEvents(), 1u);
    EXPECT_EQ(Param(LastSetting(), "action_type"), "SFXSetting");
    EXPECT_EQ(Param(LastSetting(), "action_name"), "False");
}

TEST_F(PauseScreenTest, EachChangeReportsExactlyOneEvent) {
    struct Case {
        const char* control;
        const char* actionType;
    };
    const Case cases[] = {{"BgmSetting", "BGMSetting"},
                          {"VibrationSetting", "VibrationSetting"},
                          {"GraphicQualitySetting", "GraphicQualitySetting"}};
    // Events are not cleared between rows, so the total has to rise by exactly one each time: 1,
    // 2, 3.
    size_t expected = 0;
    for (const Case& c : cases) {
        TapSwitch(c.control);
        Frames(2);
        ++expected;
        ASSERT_EQ(SettingEvents(), expected) << c.control;
        EXPECT_EQ(Param(LastSetting(), "action_type"), c.actionType);
    }
}

TEST_F(PauseScreenTest, NightModeToastsItsNameAndIsStored) {
    GraphicSettingData::Instance()->SetEyeCareMode(EyeCareMode::EyeCare);
    ui->OpenPanel(pausePanel);
    Frames(2);
    TapSwitch("EyeCareSetting");
    // The wait gives the toast time to appear, whereas the second tap checks no toast and needs
    // only two frames.
    Seconds(0.5);
    EXPECT_EQ(GraphicSettingData::Instance()->EyeCareMode(), EyeCareMode::Night);
    EXPECT_EQ(sceneUi.toast->mess_TMP->text, "EyeCare Mode: Night");
    EXPECT_EQ(Param(LastSetting(), "action_name"), "Night");
    // three looks: the next tap wraps to the first
    TapSwitch("EyeCareSetting");
    Frames(2);
    EXPECT_EQ(GraphicSettingData::Instance()->EyeCareMode(), EyeCareMode::Normal);
    EXPECT_EQ(Param(LastSetting(), "action_name"), "Normal");
}

TEST_F(PauseScreenTest, ThemeButtonKeepsTheGamePaused) {
    Tap(pausePanel, "ThemeBt");
    Settle();
    EXPECT_EQ(Top(), themePanel);
    // The pause must hold both while the theme screen is on top and after coming back, or the
    // level would run on behind the menus.
    EXPECT_TRUE(main->IsPausing());
    Tap(themePanel, "BackBt");
    Settle();
    EXPECT_EQ(Top(), pausePanel);
    EXPECT_TRUE(main->IsPausing());
}

}  // namespace
}  // namespace screens_test
