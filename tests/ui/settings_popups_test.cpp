/*
 * Tests the settings, quit and rating pop-ups through simulated taps, drags and back presses on a
 * fully started game. After each action the tests compare what the control shows with what lies
 * behind it: the stored setting, the engine or haptics state, and the events reported. The fixture
 * swaps the outside world for recorders, so opened pages end up in a list, pulses in a counter and
 * the store's review in a local service that answers without a person. The rating tests first win
 * level 8, because the rating pop-up comes between that win and the win screen. Much of what SetUp
 * installs is shared by the whole process, so TearDown has to undo it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioObjectBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/QualitySettings.h"
#include "engine/input/InputSimulator.h"
#include "framework/data/DataUtilities.h"
#include "framework/settings/GameSettingDataManager.h"
#include "framework/settings/audio/AudioSettingData.h"
#include "framework/settings/graphic/GraphicSettingData.h"
#include "monetisation/googleplay/GooglePlayReview.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/haptics/Haptics.h"
#include "platform/review/LocalReviewDialog.h"
#include "platform/review/LocalReviewService.h"
#include "ui/ScreensFixture.h"
#include "ui/popups/UiPopupQuitGamePanel.h"
#include "ui/popups/UiPopupRatePanel.h"
#include "ui/popups/UiPopupSettingPanel.h"
#include "ui/popups/UiSettingFunctionSlider.h"
#include "ui/screens/UiUnlockLevels.h"

namespace screens_test {
namespace {

using MyManager::GameSetting::AudioSetting::AudioSettingData;
using MyManager::GameSetting::Graphic::GraphicSettingData;
using MyManager::Platforms::GooglePlays::GooglePlayReview;
using platform::review::LocalReviewConfig;
using platform::review::LocalReviewDialog;
using platform::review::LocalReviewService;
using platform::review::ReviewService;

// Starts each test on the settled home screen with an empty event list. Tests can therefore expect
// exact counts, such as one report for one tap.
class SettingsPopupsTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Acts as if there were no window, so a dialog does not wait for somebody to answer it.
        platform::ads::LocalAdCard::OverrideHasWindow(false);
        // The review service is in place before the GooglePlayReview component is created further
        // down, so the component finds this one and not a default.
        InstallReview({});
        // Keeps the address and returns true, so the game believes the page was opened. The
        // callback holds a pointer to this fixture, which is why TearDown has to remove it.
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        pulses = platform::Haptics::played().Subscribe([this](platform::HapticType) { ++pulseCount; });
        MyManager::GameElements::AudioSystem::AudioObjectBuilder::BuildPersistent(*world);
        world->CreateGameObject("GooglePlayReview")->AddComponent<GooglePlayReview>();
        settingPanel = ui->GetPanel<UiPopupSettingPanel>();
        quitPanel = ui->GetPanel<UiPopupQuitGamePanel>();
        ratePanel = ui->GetPanel<UiPopupRatePanel>();
        // Each level is a single row of 21 tiles, which makes seven triples. Level 1 is where the
        // game starts, and level 8 is the one that leads to the rating.
        WriteLevel(1, RowLevel(21));
        WriteLevel(8, RowLevel(21));
        StartUp();
        Settle();
        ASSERT_EQ(Top(), homePanel);
        // Drops what was reported during start-up, so each test counts only its own events.
        cloud->events.clear();
    }
    void TearDown() override {
        // Assigning an empty subscription ends the old one, so no later pulse can reach the
        // counter of a fixture that is gone.
        pulses = engine::Subscription();
        // Tests here switch vibration off, and that state belongs to the process, so it would
        // otherwise stay off for the tests that follow.
        platform::Haptics::SetEnabled(true);
        platform::ads::LocalAdCard::OverrideHasWindow(std::nullopt);
        engine::Application::SetUrlOpener(nullptr);
        ScreensTest::TearDown();
        // The review service goes only after the base tear-down, so anything that still runs
        // during it does not find the service missing.
        ReviewService::Install(nullptr);
    }
    static void InstallReview(LocalReviewConfig config) {
        // The two times are overwritten whatever the caller passed; other fields, such as a launch
        // error, are kept. With no window the dialog closes by itself after half a second, which a
        // test can wait out with Seconds(1).
        config.answerSeconds = 0;
        config.headlessSeconds = 0.5;
        ReviewService::Install(std::make_unique<LocalReviewService>(config));
    }
    size_t SettingEvents() { return Events("setting_status").size(); }
    // Needs at least one reported event, because back() on an empty list is undefined. Tests check
    // SettingEvents first or have just caused a report.
    Parameters LastSetting() { return Events("setting_status").back(); }
    // Finds a switch by the name of its row and gives null when there is no such row.
    UiSettingFunctionSlider* Slide(const std::string& row) {
        engine::GameObject* node = FindIn(settingPanel->gameObject(), row);
        return node ? node->GetComponentInChildren<UiSettingFunctionSlider>() : nullptr;
    }
    // Taps the middle of a slide switch's track.
    void TapSlide(const std::string& row) {
        engine::GameObject* node = FindIn(settingPanel->gameObject(), row);
        ASSERT_NE(node, nullptr);
        engine::GameObject* track = FindIn(*node, "Switch");
        // The layout is refreshed before the track is measured, or the tap could land where the
        // switch used to be.
        engine::ui::UiLayout::RefreshAll();
        const engine::Rect r = engine::ui::RectTransform::Of(*track)->CanvasRect();
        engine::InputSimulator::TapCanvas(*world, {r.x + r.w / 2, r.y + r.h / 2});
    }
    // An ASSERT inside a helper leaves only the helper, so a failure here marks the test as failed
    // but does not stop it.
    void OpenSettings() {
        Tap(homePanel, "SettingBt");
        Settle();
        ASSERT_EQ(Top(), settingPanel);
    }
    // Drags a slide switch's knob from one end of its track to the other.
    void DragSwitch(const std::string& row, float fromShare, float toShare) {
        engine::GameObject* node = FindIn(settingPanel->gameObject(), row);
        ASSERT_NE(node, nullptr);
        engine::GameObject* track = FindIn(*node, "Switch");
        engine::ui::UiLayout::RefreshAll();
        const engine::Rect r = engine::ui::RectTransform::Of(*track)->CanvasRect();
        const float y = r.y + r.h / 2;
        // The shares run from 0 at the left, off end to 1 at the right, on end. On a track at x 50
        // that is 100 wide, going from 0.9 to 0.1 drags from x 140 to x 60.
        engine::InputSimulator::DragCanvas(*world, {r.x + r.w * fromShare, y}, {r.x + r.w * toShare, y});
        Frames(2);
    }
    // Level 8 asks for a rating (the unlock gifts of that level are kept out of the way).
    void PlayLevelEightToTheWin() {
        engine::PlayerPrefs::SetInt(UiUnlockLevels::kDailyChallengeUnlockLevel, 99);
        engine::PlayerPrefs::SetInt(UiUnlockLevels::kThemeUnlockLevel, 99);
        // Level arguments count from zero, so 7 means level 8, the file written in SetUp.
        main->CreateLevelAtPlayPanel(Type::Normal, 7, 7);
        Settle();
        ASSERT_EQ(Top(), playPanel);
        // Dividing by three gives neighbouring tiles the same type: tiles 0 to 2 get type 0, tiles
        // 18 to 20 get type 6. Tapping them in order completes one triple before the next begins,
        // so the tray never fills and the level is won.
        std::vector<int> types;
        for (int i = 0; i < 21; ++i)
            types.push_back(i / 3);
        ArrangeTypes(types);
        for (size_t i = 0; i < 21; ++i)
            TapTile(i);
        // Gives the end of the level time to play out before the caller looks for the rating
        // pop-up.
        Seconds(3);
    }

    UiPopupSettingPanel* settingPanel = nullptr;
    UiPopupQuitGamePanel* quitPanel = nullptr;
    UiPopupRatePanel* ratePanel = nullptr;
    // The addresses the game asked to open, oldest first.
    std::vector<std::string> opened;
    int pulseCount = 0;
    // Holding this keeps the pulse callback connected; replacing it disconnects the callback.
    engine::Subscription pulses;
};

TEST_F(SettingsPopupsTest, EveryPopUpOfTheSceneIsRegisteredNotBackable) {
    for (const MainSceneUi::PanelEntry& entry : MainSceneUi::Registry()) {
        if (!entry.popup) continue;
        // The flag matters because a pop-up missing from the scene would otherwise never reach the
        // check inside the loop, and the test would pass.
        bool found = false;
        for (UiPanelAbstract* panel : sceneUi.panels)
            if (panel->gameObject().name() == entry.name) {
                found = true;
                EXPECT_FALSE(panel->Backable()) << entry.name;
            }
        EXPECT_TRUE(found) << entry.name;
    }
    // Checks the three pop-ups of this test by pointer as well, so they are covered even if the
    // registry does not mark them as pop-ups.
    for (UiPanelAbstract* popup : std::vector<UiPanelAbstract*>{settingPanel, quitPanel, ratePanel}) {
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->Backable()) << popup->gameObject().name();
    }
}

TEST_F(SettingsPopupsTest, TheGearOpensTheStoredSettingsWithoutReportingAnything) {
    // The values are stored before the pop-up opens and differ from one another, so a control
    // wired to the wrong setting would show up.
    AudioSettingData::Instance()->SetBgm_Active(false);
    AudioSettingData::Instance()->SetSfx_Active(true);
    GameSettingData::SetIsEnable_Vibration(false);
    GraphicSettingData::Instance()->SetQualityLevel(1);
    OpenSettings();
    EXPECT_FALSE(Slide("BgmSetting")->Value());
    EXPECT_FLOAT_EQ(Slide("BgmSetting")->slider->value(), 0.0f);
    EXPECT_TRUE(Slide("SfxSetting")->Value());
    EXPECT_FALSE(Slide("VibrationSetting")->Value());
    EXPECT_TRUE(FindIn(settingPanel->gameObject(), "BgmSetting")
                    ->GetComponentInChildren<UiSettingFunctionSlider>()
                    ->offObj->activeSelf());
    EXPECT_EQ(settingPanel->graphicQualitySetting->Value(), 1);
    // Filling the controls from storage moves sliders too; this makes sure that such a move is not
    // reported as a choice of the player.
    EXPECT_EQ(SettingEvents(), 0u);
    EXPECT_EQ(settingPanel->version_TMP->text, std::string("Version ") + engine::Application::version());
}

TEST_F(SettingsPopupsTest, OneTapOnASlideSwitchFlipsItOnceAndReportsOnce) {
    struct Case {
        const char* row;
        const char* actionType;
    };
    const Case cases[] = {
        {"BgmSetting", "BGMSetting"}, {"SfxSetting", "SFXSetting"}, {"VibrationSetting", "VibrationSetting"}};
    OpenSettings();
    for (const Case& c : cases) {
        UiSettingFunctionSlider* control = Slide(c.row);
        // The switches start on, so the tap below has to turn each one off.
        ASSERT_TRUE(control->Value()) << c.row;
        const size_t before = SettingEvents();
        TapSlide(c.row);
        Seconds(1);  // the slide home raises nothing
        EXPECT_FALSE(control->Value()) << c.row;
        EXPECT_FLOAT_EQ(control->slider->value(), 0.0f) << c.row;
        // Counted after a full second, so a second report raised while the knob slides to its end
        // would be caught as well.
        ASSERT_EQ(SettingEvents(), before + 1) << c.row;
        EXPECT_EQ(Param(LastSetting(), "action_type"), c.actionType);
        EXPECT_EQ(Param(LastSetting(), "action_name"), "False");
    }
    EXPECT_FLOAT_EQ(AudioSettingData::Instance()->Bgm_Volume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioSettingData::Instance()->Sfx_Volume(), 0.0f);
    // The interface sounds have no switch among the three tapped, yet their volume has to be
    // silent too once all three are off.
    EXPECT_FLOAT_EQ(AudioSettingData::Instance()->Ui_Volume(), 0.0f);
    EXPECT_FALSE(GameSettingData::IsEnable_Vibration());
    // a second tap brings the music back
    TapSlide("BgmSetting");
    Seconds(1);
    EXPECT_TRUE(Slide("BgmSetting")->Value());
    EXPECT_FLOAT_EQ(AudioSettingData::Instance()->Bgm_Volume(), 1.0f);
    EXPECT_EQ(Param(LastSetting(), "action_name"), "True");
}

TEST_F(SettingsPopupsTest, ADragDecidesBySideAndReportsOnlyARealChange) {
    OpenSettings();
    UiSettingFunctionSlider* music = Slide("BgmSetting");
    DragSwitch("BgmSetting", 0.9f, 0.6f);  // let go on the on side: no change
    Seconds(1);
    EXPECT_TRUE(music->Value());
    // Let go at 0.6, past the middle, the knob has to slide back to the full on position and not
    // stay where it was dropped.
    EXPECT_FLOAT_EQ(music->slider->value(), 1.0f);
    EXPECT_EQ(SettingEvents(), 0u);
    // The knob is at the on end again, so the drag can pick it up at 0.9; letting go at 0.1 is now
    // a real change and brings the first report.
    DragSwitch("BgmSetting", 0.9f, 0.1f);
    Seconds(1);
    EXPECT_FALSE(music->Value());
    EXPECT_FLOAT_EQ(music->slider->value(), 0.0f);
    ASSERT_EQ(SettingEvents(), 1u);
    EXPECT_EQ(Param(LastSetting(), "action_name"), "False");
    EXPECT_FLOAT_EQ(AudioSettingData::Instance()->Bgm_Volume(), 0.0f);
}

TEST_F(SettingsPopupsTest, TheVibrationSwitchGatesEveryPulse) {
    OpenSettings();
    // Opening the settings took a tap of its own, so pulses felt up to here are left out of the
    // count.
    pulseCount = 0;
    TapSlide("VibrationSetting");
    Frames(2);
    EXPECT_FALSE(platform::Haptics::IsEnabled());
    EXPECT_EQ(pulseCount, 0) << "the switch's own pulse is gated once off";
    // Plays a pulse directly, without the switch, to show that the setting blocks pulses from any
    // caller.
    platform::Haptics::Play(platform::HapticType::Success);
    EXPECT_EQ(pulseCount, 0);
    // Lets the knob finish sliding before the switch is tapped again.
    Seconds(1);
    TapSlide("VibrationSetting");
    Frames(2);
    EXPECT_TRUE(platform::Haptics::IsEnabled());
    EXPECT_EQ(pulseCount, 1) << "switched back on, the confirming pulse is felt";
}

TEST_F(SettingsPopupsTest, TheQualityControlChangesTheEngineWithTheDefaultSetUp) {
    // Starting from a known level makes the two taps go from 0 to 1 and then to 2. The engine's
    // own level is checked after each tap, not just the stored one.
    GraphicSettingData::Instance()->SetQualityLevel(0);
    OpenSettings();
    Tap(settingPanel, "GraphicQualitySetting");
    Frames(2);
    EXPECT_EQ(GraphicSettingData::Instance()->QualityLevel(), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    Tap(settingPanel, "GraphicQualitySetting");
    Frames(2);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(Param(LastSetting(), "action_name"), "2");
    // The frame rate comes with the quality level, so the engine has to be running at the one the
    // settings name.
    EXPECT_EQ(engine::QualitySettings::targetFrameRate(), GraphicSettingData::Instance()->TargetFrameRate());
}

TEST_F(SettingsPopupsTest, ContactUsOpensTheStorePage) {
    OpenSettings();
    Tap(settingPanel, "ContactUsBt");
    Frames(3);
    // An ASSERT, because the next line reads the first entry and must not do so on an empty list.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], GameManager::GgGameLink());
}

TEST_F(SettingsPopupsTest, BackOnHomeAsksToQuitCancelStaysAndQuitSavesAndCloses) {
    engine::InputSimulator::PressBack(*world);
    Settle();
    ASSERT_EQ(Top(), quitPanel);
    Tap(quitPanel, "CancelBt");
    Settle();
    EXPECT_EQ(Top(), homePanel);
    // Cancel has to leave the game running, and the same back press must then be able to ask a
    // second time.
    EXPECT_FALSE(world->quitRequested());

    engine::InputSimulator::PressBack(*world);
    Settle();
    ASSERT_EQ(Top(), quitPanel);
    // Changed in memory just before quitting, without an explicit save, so finding the name on
    // disk shows that quitting wrote the settings.
    GameSettingData::Instance()->SetDisplayName("Last words");
    Tap(quitPanel, "QuitBt");
    Seconds(1);
    EXPECT_TRUE(world->quitRequested());
    // the settings record on disk has the change made just before quitting
    auto saved = MyManager::DataSystem::DataUtilities::LoadData<GameSettingData>(
        MyManager::GameSetting::GameSettingDataManager::fileName);
    ASSERT_TRUE(saved.data);
    EXPECT_EQ(saved.data->DisplayName(), "Last words");
}

TEST_F(SettingsPopupsTest, ThreeStarsThankWithoutTheStoreAndTheWinScreenFollows) {
    PlayLevelEightToTheWin();
    ASSERT_EQ(Top(), ratePanel);
    EXPECT_FALSE(winPanel->Active());
    Tap(ratePanel, "StarBt3");
    Frames(2);
    // The stored rating counts from zero: the third star gives 2 and the fifth gives 4. The
    // reported event uses the same numbers.
    EXPECT_FLOAT_EQ(GameSettingData::Rate_Value(), 2.0f);
    EXPECT_TRUE(ratePanel->thankPanel->activeSelf());
    EXPECT_FALSE(ratePanel->ratePanel->activeSelf());
    auto* service = dynamic_cast<LocalReviewService*>(&ReviewService::Instance());
    // Three stars must not bring up the store's dialog, and the line below makes sure that no
    // store page was opened either.
    EXPECT_EQ(service->openDialog(), nullptr);
    EXPECT_TRUE(opened.empty());
    Tap(ratePanel, "OkBt");
    Settle();
    // The win screen was held back while the rating was up and has to appear once the thank-you
    // page is confirmed.
    EXPECT_EQ(Top(), winPanel);
    ASSERT_EQ(Events("rate_status").size(), 1u);
    EXPECT_EQ(Param(Events("rate_status")[0], "status_ratestar"), "2");
}

TEST_F(SettingsPopupsTest, FiveStarsRunTheReviewDialogOnceAndTheWinScreenFollows) {
    PlayLevelEightToTheWin();
    ASSERT_EQ(Top(), ratePanel);
    // The ticket is requested ahead of the tap; without these frames the fifth star would come
    // before the review is ready to launch.
    Frames(2);  // the review ticket comes back
    Tap(ratePanel, "StarBt5");
    Frames(2);
    auto* service = dynamic_cast<LocalReviewService*>(&ReviewService::Instance());
    EXPECT_NE(service->openDialog(), nullptr) << "the store's dialog is up";
    // Longer than the half second after which the dialog closes without a window, so the flow can
    // end without an answer.
    Seconds(1);  // nobody at a window: it closes by itself
    Settle();
    EXPECT_EQ(Top(), winPanel);
    EXPECT_FLOAT_EQ(GameSettingData::Rate_Value(), 4.0f);
    ASSERT_EQ(Events("rate_status").size(), 1u);
    EXPECT_EQ(Param(Events("rate_status")[0], "status_ratestar"), "4");
    EXPECT_TRUE(opened.empty());
    // a second back runs no continuation and only reports again
    ratePanel->OnClick_BackBt();
    Settle();
    EXPECT_EQ(Top(), winPanel);
    // The count goes from one to two while the win screen stays on top, so repeating the back call
    // does not open anything again.
    EXPECT_EQ(Events("rate_status").size(), 2u);
}

TEST_F(SettingsPopupsTest, AFailedReviewOpensTheStorePageAndThanksAgainOnReturn) {
    LocalReviewConfig failing;
    failing.launchError = "ErrorLaunchingFlow";
    InstallReview(failing);
    // The component was created in SetUp with the earlier service, so it has to be pointed at the
    // failing one that has just replaced it.
    GooglePlayReview::Instance()->SetReviewManager(&ReviewService::Instance());
    PlayLevelEightToTheWin();
    Frames(2);
    // Capturing starts just before the tap, so an error logged while the level was played cannot
    // satisfy the check.
    engine::LogCapture log;
    Tap(ratePanel, "StarBt5");
    Frames(4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ErrorLaunchingFlow"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], GameManager::GgGameLink());
    EXPECT_TRUE(ratePanel->thankPanel->activeSelf());
    // Hides the thank-you page by hand; otherwise it would still be up, and its return after the
    // focus change could not be told apart.
    ratePanel->thankPanel->SetActive(false);
    // Losing and regaining focus stands for the player leaving for the store page and coming back.
    world->SetFocus(false);
    world->SetFocus(true);
    Frames(2);
    EXPECT_TRUE(ratePanel->thankPanel->activeSelf());
    Tap(ratePanel, "OkBt");
    Settle();
    EXPECT_EQ(Top(), winPanel);
}

TEST_F(SettingsPopupsTest, AContinuationThatThrowsIsLoggedAndTheWinScreenStillOpens) {
    PlayLevelEightToTheWin();
    ASSERT_EQ(Top(), ratePanel);
    // Replaces the continuation with one that throws. The win screen therefore has to open without
    // any help from it.
    ratePanel->Setup([] { throw std::runtime_error("broken"); });
    Frames(2);
    engine::LogCapture log;
    Tap(ratePanel, "LaterBt");
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, UiPopupRatePanel::kLogActionFailed));
    EXPECT_EQ(Top(), winPanel);
    // Closing with Later and a failing continuation still reports the rating exactly once.
    EXPECT_EQ(Events("rate_status").size(), 1u);
}

}  // namespace
}  // namespace screens_test
