/*
 * Checks the title flow from start to game: the intro video, the terms pop-up, guest sign-in and
 * the tap that loads the main scene. Two PlayerPrefs flags, for the intro and the terms, steer
 * what a start shows, so tests set them before Start(), or save them before Restart(), which reads
 * them again from disk. Panels load and unload over several frames; the helpers therefore poll
 * until a panel is shown or gone and UiManager is free, and only then click. Services and the
 * offline switch are process-wide and are reset around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/World.h"
#include "engine/ui/RichText.h"
#include "platform/auth/AuthService.h"
#include "platform/auth/FakeAuthService.h"
#include "platform/notification/NotificationService.h"
#include "platform/remote/RemoteConfig.h"
#include "scenes/GameScenes.h"
#include "services/authentication/GameAuthentication.h"
#include "services/firebase/FirebaseManager.h"
#include "support/Pump.h"
#include "support/TestWorld.h"
#include "ui/title/TitleData.h"
#include "ui/title/TitleManager.h"
#include "ui/title/UiTitlePanel.h"
#include "ui/title/UiTitlePopupEUALPrivacyPanel.h"
#include "ui/title/UiTitlePopupLoginPanel.h"
#include "ui/title/UiVideoIntroPanel.h"
#include "ui/title/VideoIntroController.h"
#include "uiframework/UiManager.h"

namespace {
using GameFlows::Title::TitleData;
using GameFlows::Title::TitleManager;
using GameFlows::Title::UiTitlePanel;
using GameFlows::Title::UiTitlePopupEUALPrivacyPanel;
using GameFlows::Title::UiTitlePopupLoginPanel;
using GameFlows::Title::Intro::UiVideoIntroPanel;
using GameFlows::Title::Intro::VideoIntroController;
using MyManager::GameAuthentication::GameAuthentication;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;

void ResetServices() {
    platform::remote::RemoteConfig::Install(nullptr);
    platform::auth::AuthService::Install(nullptr);
    platform::notification::NotificationService::Install(nullptr);
}

// The real scenes, started with the title first, from a fresh data folder (headless: the intro
// keeps time only).
class TitleSceneTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        ResetServices();
        engine::Application::SetOffline(true);
    }
    void TearDown() override {
        // The world is destroyed before the content and services its objects draw on. The content
        // reset also drops a template that a test has registered in place of a real panel.
        world.reset();
        engine::Content::Reset();
        ResetServices();
        engine::Application::SetOffline(false);
        // An opener set by a test holds a reference to that test's local list, so it must not stay
        // installed.
        engine::Application::SetUrlOpener(nullptr);
        WorldTest::TearDown();
    }
    void Start() {
        // With the second argument set, loading leads to the title scene; the scene tests that
        // leave it out arrive in the main scene.
        GameScenes::Register(*world, true);
        world->LoadScene(GameScenes::kLoadingIndex);
        ASSERT_TRUE(
            PumpUntil(*world, [this] { return InScene(GameScenes::kTitle) && TitleManager::Instance(); }));
    }
    // The same data folder, a new run.
    void Restart() {
        // Imitates a new process: the old world goes, then the content and services, and the
        // preferences are read again from disk, so a value that was never saved is lost. The new
        // world must exist before Start() registers scenes on it.
        world.reset();
        engine::Content::Reset();
        ResetServices();
        engine::PlayerPrefs::Load();
        world = std::make_unique<engine::World>();
        Start();
    }
    bool InScene(const char* name) const {
        return world->activeScene() && world->activeScene()->name() == name;
    }
    // Looked up on each call and not kept, because Restart() replaces the world and its manager.
    static UiManager* Ui() { return UiManager::Instance(); }
    template <class T>
    static T* Panel() {
        // Null stands for a panel that is not loaded, or for no manager at all; several tests use
        // it to tell an unloaded panel from one merely closed.
        return Ui() ? Ui()->GetPanel<T>() : nullptr;
    }
    template <class T>
    static bool Shown() {
        // Stricter than Panel(): the panel has to be loaded, active and open.
        T* p = Panel<T>();
        return p && p->Active() && p->IsOpen();
    }
    static UiVideoIntroPanel* Video() { return Panel<UiVideoIntroPanel>(); }
    bool WaitFor(const std::function<bool()>& done) { return PumpUntil(*world, done); }
    void AcceptTerms() {
        // The panel can be open while the manager is still busy with the switch, so the click
        // waits for both.
        ASSERT_TRUE(WaitFor([] { return Shown<UiTitlePopupEUALPrivacyPanel>() && Ui()->IsFree(); }));
        Panel<UiTitlePopupEUALPrivacyPanel>()->OnClick_OkBt();
        // Waits for the panel to be unloaded, not just closed, and for the manager to be free for
        // the next request.
        ASSERT_TRUE(WaitFor([] { return !Panel<UiTitlePopupEUALPrivacyPanel>() && Ui()->IsFree(); }));
    }
    void PlayIntroOut() {
        // The intro counts as over only when its panel is unloaded and the title has taken its
        // place.
        ASSERT_TRUE(WaitFor([] { return Video() == nullptr && Shown<UiTitlePanel>() && Ui()->IsFree(); }));
    }
    static std::string TapLine() {
        UiTitlePanel* title = Panel<UiTitlePanel>();
        // A missing panel or label gives an empty line in place of a null access, so this can be
        // polled from the first frame.
        return title && title->startTMP ? title->startTMP->text : "";
    }
};
}  // namespace

// The two one-time flags decide what a start shows.
TEST_F(TitleSceneTest, TheTwoFlagsDecideBetweenIntroTitleAndTerms) {
    struct Case {
        int intro, terms;
        bool introShown, termsShown;
    };
    // All four pairs are tried. With 1, 1 the intro runs first and the terms follow on the title;
    // with 0, 1 the title opens at once with the terms over it.
    for (Case c : {Case{1, 1, true, true}, Case{1, 0, true, false}, Case{0, 1, false, true},
                   Case{0, 0, false, false}}) {
        SCOPED_TRACE(testing::Message() << "intro " << c.intro << ", terms " << c.terms);
        engine::PlayerPrefs::SetInt(TitleData::kShowVideoIntro, c.intro);
        engine::PlayerPrefs::SetInt(TitleData::kShowEULA, c.terms);
        // Restart() reads the preferences back from disk, so the flags must be saved first.
        engine::PlayerPrefs::Save();
        Restart();
        // Either screen may come first, so the wait ends on whichever does and the next check
        // decides whether it was the right one.
        ASSERT_TRUE(WaitFor([] { return Shown<UiTitlePanel>() || (Video() && Video()->IsOpen()); }));
        EXPECT_EQ(Video() != nullptr, c.introShown);
        EXPECT_FALSE(TitleData::ShowVideoIntro()) << "cleared when the video opens, or already clear";
        if (c.introShown) {
            EXPECT_FALSE(Panel<UiTitlePopupEUALPrivacyPanel>()) << "no terms over the intro";
            PlayIntroOut();
        }
        // Gives the terms time to open, and equally gives an unwanted pop-up time to show itself
        // before its absence is checked.
        Seconds(1);
        EXPECT_TRUE(Shown<UiTitlePanel>());
        EXPECT_EQ(Shown<UiTitlePopupEUALPrivacyPanel>(), c.termsShown);
    }
}

// First start: intro, title, terms; accepting is remembered across a restart.
TEST_F(TitleSceneTest, AcceptedTermsAndAPlayedIntroAreNotAskedAgain) {
    // Neither flag is set here: an empty data folder must count as intro and terms both still to
    // come.
    Start();
    ASSERT_TRUE(WaitFor([] { return Video() && Video()->IsOpen(); }));
    PlayIntroOut();
    AcceptTerms();
    EXPECT_FALSE(TitleData::ShowEULA());
    // A count of one shows that the video and terms panels were unloaded, not just hidden.
    EXPECT_TRUE(Ui()->UiLoadablePanelInfos().size() == 1u) << "only the title panel stays loaded";
    Restart();
    ASSERT_TRUE(WaitFor([] { return Shown<UiTitlePanel>(); }));
    // A late intro or pop-up would have appeared by now, so the two absences below mean something.
    Seconds(2);
    EXPECT_EQ(Video(), nullptr);
    EXPECT_FALSE(Panel<UiTitlePopupEUALPrivacyPanel>());
}

// A video panel that cannot be had: the title comes at once and the intro is tried next start.
TEST_F(TitleSceneTest, ARefusedVideoFallsBackToTheTitleAndKeepsTheFlag) {
    // Registered before Start(), so the loader meets it at the video panel's path. The object it
    // makes carries no UiVideoIntroPanel, so the load succeeds but yields no usable panel.
    engine::Content::RegisterTemplate("Title/UiVideoIntroPanel", [](engine::Transform* parent) {
        return engine::World::Current().CreateGameObject("NotAPanel", parent);
    });
    engine::LogCapture log;
    Start();
    ASSERT_TRUE(WaitFor([] { return Shown<UiTitlePanel>(); }));
    EXPECT_TRUE(TitleData::ShowVideoIntro());
    // The controller must not stay in its showing state after a failed load.
    EXPECT_FALSE(VideoIntroController::Instance()->IsShowing());
    // The terms still have to follow when the title was reached by the fallback.
    EXPECT_TRUE(WaitFor([] { return Shown<UiTitlePopupEUALPrivacyPanel>(); }));
}

// The back key on the terms pop-up quits; the terms button with no link set opens nothing.
TEST_F(TitleSceneTest, TheBackKeyOnTheTermsQuitsAndAnEmptyLinkOpensNothing) {
    std::vector<std::string> opened;
    // Records each address and reports success, so no browser is started by the test.
    engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::PlayerPrefs::SetInt(TitleData::kShowVideoIntro, 0);
    Start();
    ASSERT_TRUE(WaitFor([] { return Shown<UiTitlePopupEUALPrivacyPanel>() && Ui()->IsFree(); }));
    Panel<UiTitlePopupEUALPrivacyPanel>()->OnClick_TearmsBt();
    // Half a second lets a delayed opening or quit show up before both are ruled out.
    Seconds(0.5);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(world->quitRequested());
    Ui()->RxOnClick_BackBt();
    // The quit may follow some frames after the key, so it is awaited, not checked at once.
    EXPECT_TRUE(WaitFor([this] { return world->quitRequested(); }));
    EXPECT_TRUE(TitleData::ShowEULA()) << "quitting is not accepting";
}

// Guest sign-in switches the title to the name, logout and "Tap to start"; "Tap to start" then
// loads the main scene through the loading screen; before sign-in the tap opens the login pop-up.
TEST_F(TitleSceneTest, AGuestSignsInAndTapToStartReachesTheGame) {
    engine::PlayerPrefs::SetInt(TitleData::kShowVideoIntro, 0);
    engine::PlayerPrefs::SetInt(TitleData::kShowEULA, 0);
    Start();
    // A click on sign-in counts only once the authentication lock is off, so the wait covers that
    // as well as the panel.
    ASSERT_TRUE(WaitFor([] { return Shown<UiTitlePanel>() && !GameAuthentication::IsLock(); }));
    // Kept for the whole test: the title panel stays loaded until the main scene replaces its
    // scene, and the pointer is not used after that.
    UiTitlePanel* title = Panel<UiTitlePanel>();
    EXPECT_EQ(TapLine(), UiTitlePanel::tapToLogin);
    EXPECT_TRUE(title->guestBtObj->activeSelf());
    EXPECT_TRUE(title->socialLoginBtObj->activeSelf());
    EXPECT_FALSE(title->logoutBtObj->activeSelf());
    EXPECT_FALSE(title->playerNameTMPObj->activeSelf());

    title->OnClick_TabToStartBt();
    ASSERT_TRUE(WaitFor([] { return Shown<UiTitlePopupLoginPanel>() && Ui()->IsFree(); }));
    Ui()->ClosePanel(Panel<UiTitlePopupLoginPanel>());
    // Closed is enough here; whether the login pop-up is also unloaded is not asked.
    ASSERT_TRUE(WaitFor([] { return !Shown<UiTitlePopupLoginPanel>() && Ui()->IsFree(); }));

    title->OnClick_SocialLoginBt();
    // A few frames give a wrongly started sign-in the chance to finish.
    Frames(3);
    EXPECT_FALSE(GameAuthentication::IsSignedIn()) << "the social button signs nobody in";

    title->OnClick_GuestBt();
    ASSERT_TRUE(WaitFor([] { return TapLine() == UiTitlePanel::tapToStart; }));
    EXPECT_TRUE(GameAuthentication::IsSignedIn());
    EXPECT_TRUE(title->logoutBtObj->activeSelf());
    EXPECT_TRUE(title->playerNameTMPObj->activeSelf());
    EXPECT_FALSE(title->guestBtObj->activeSelf());
    EXPECT_EQ(title->playerNameTMP->text, "Anonymous");

    // Signing out and in again shows that the title can go back to its first state and leave it
    // once more.
    title->OnClick_LogOutBt();
    ASSERT_TRUE(WaitFor([] { return TapLine() == UiTitlePanel::tapToLogin; }));
    title->OnClick_GuestBt();
    ASSERT_TRUE(WaitFor([] { return TapLine() == UiTitlePanel::tapToStart; }));

    // Tapped twice on purpose: the second tap arrives while the first is being handled and must
    // not keep the main scene from loading.
    title->OnClick_TabToStartBt();
    title->OnClick_TabToStartBt();
    EXPECT_TRUE(WaitFor([this] { return InScene(GameScenes::kMain); }));
}

// Skip is offered 5 s into the video, fades the picture and the sound over half a second, and
// the title follows once.
TEST_F(TitleSceneTest, SkipComesAfterFiveSecondsAndFadesPictureAndSound) {
    Start();
    // Waits for the player itself and not just the open panel, since the five seconds are counted
    // from the start of the video.
    ASSERT_TRUE(
        WaitFor([] { return Video() && VideoIntroController::Instance()->videoPlayer->isPlaying(); }));
    // Held by the controller, not the panel, so it can still be asked at the end, when the panel
    // is gone.
    engine::VideoPlayerComponent* player = VideoIntroController::Instance()->videoPlayer.Get();
    // 4.8 s is just short of the limit and 4.8 + 0.3 = 5.1 s just past it, which leaves room for
    // the few frames the wait above may have used.
    Seconds(4.8);
    EXPECT_FALSE(Video()->SkipShown());
    Seconds(0.3);
    ASSERT_TRUE(Video()->SkipShown());
    EXPECT_TRUE(player->isPlaying());

    UiVideoIntroPanel* panel = Video();
    panel->OnClick_SkipVideoBt();
    EXPECT_FALSE(panel->SkipShown());
    panel->OnClick_SkipVideoBt();  // a second press finds the button hidden
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 1.0f) << "the press's frame keeps full volume";
    Seconds(0.25);
    // After 0.25 s of a 0.5 s fade half the volume is left. The tolerance of 0.05 equals 0.025 s
    // of fading, a little more than one frame at 60 per second.
    EXPECT_NEAR(player->GetDirectAudioVolume(0), 0.5f, 0.05f) << "linear over half a second";
    const float alpha = panel->videoIntro_RawImage->color.a;
    // Only shows that the picture is midway; no exact curve is demanded of it.
    EXPECT_GT(alpha, 0.05f);
    EXPECT_LT(alpha, 0.95f);
    EXPECT_TRUE(VideoIntroController::Instance()->IsShowing());
    // 0.25 + 0.15 = 0.4 s, still inside the half second, so the panel pointer remains valid. A
    // linear fade would go from 0.5 to 0.2, which is below the required 0.25.
    Seconds(0.15);
    EXPECT_LT(panel->videoIntro_RawImage->color.a, alpha / 2) << "the picture fades on";
    PlayIntroOut();
    EXPECT_FALSE(player->isPlaying());
}

// The terms pop-up closed and unloaded, then two replays of the intro: each switches back to the
// title and leaves the manager free.
TEST_F(TitleSceneTest, UnloadedPanelsNeverWedgeTheManagerAcrossReplays) {
    engine::PlayerPrefs::SetInt(TitleData::kShowVideoIntro, 0);
    Start();
    // Accepting unloads the terms panel, which is the state the replays have to cope with.
    AcceptTerms();
    engine::LogCapture log;
    // The second round is the one that meets whatever the first left behind, such as a panel not
    // released or a delay not restarted.
    for (int replay = 0; replay < 2; ++replay) {
        SCOPED_TRACE(replay);
        Panel<UiTitlePanel>()->OnClick_VideoIntroBt();
        ASSERT_TRUE(WaitFor([] { return Video() && Video()->IsOpen(); }));
        Seconds(5.1);
        ASSERT_TRUE(Video()->SkipShown()) << "the same 5 s delay on a replay";
        // Skip is offered but not pressed, so the video runs to its own end here.
        PlayIntroOut();
        // The manager must name the title as its current panel, not one that has been unloaded.
        EXPECT_EQ(Ui()->GetCurrentActivityPanel(), Panel<UiTitlePanel>());
        EXPECT_FALSE(Panel<UiTitlePopupEUALPrivacyPanel>());
    }
    EXPECT_FALSE(log.Contains(TitleManager::kLogSwitchRefused));
    EXPECT_FALSE(log.Contains(TitleManager::kLogOpenRefused));
}

// Two taps on the intro button before the panel has loaded run one showing, with one switch back.
TEST_F(TitleSceneTest, ADoubleTapOnTheIntroButtonRunsOneShowing) {
    engine::PlayerPrefs::SetInt(TitleData::kShowVideoIntro, 0);
    engine::PlayerPrefs::SetInt(TitleData::kShowEULA, 0);
    Start();
    ASSERT_TRUE(WaitFor([] { return Shown<UiTitlePanel>() && Ui()->IsFree(); }));
    engine::LogCapture log;
    int stops = 0;
    VideoIntroController::Instance()->AddOnStopVideo([&stops] { ++stops; });
    std::map<std::string, int> opens;
    // Set once the title is already open, so that first opening is not counted and the 1 expected
    // below is the switch back.
    Ui()->screenReporter = [&opens](const std::string& screen) { ++opens[screen]; };
    Panel<UiTitlePanel>()->OnClick_VideoIntroBt();
    Panel<UiTitlePanel>()->OnClick_VideoIntroBt();
    ASSERT_TRUE(WaitFor([] { return Video() && Video()->IsOpen(); }));
    // A third tap, now with the video open, must not start or queue another showing either.
    Panel<UiTitlePanel>()->OnClick_VideoIntroBt();
    PlayIntroOut();
    // A second stop or switch would come after the first, so it gets a second to happen before the
    // counts are read.
    Seconds(1);
    EXPECT_EQ(stops, 1);
    // A screen that was never reported reads as 0 from the map, so this fails on a missing opening
    // as well as on a double one.
    EXPECT_EQ(opens["UiVideoIntroPanel"], 1);
    EXPECT_EQ(opens["UiTitlePanel"], 1) << "one switch back to the title";
    EXPECT_FALSE(log.Contains(TitleManager::kLogSwitchRefused));
    EXPECT_FALSE(TitleManager::Instance()->IsShowingIntro());
}

// A display name from the sign-in service is shown as typed: markup in it is not applied.
TEST_F(TitleSceneTest, ADisplayNameIsShownAsPlainText) {
    // The raw pointer is taken before ownership moves to AuthService and stays good until TearDown
    // drops the services. The fake has to be installed before Start() so that the title uses it
    // from the beginning.
    auto fake = std::make_unique<platform::auth::FakeAuthService>();
    platform::auth::FakeAuthService* service = fake.get();
    platform::auth::AuthService::Install(std::move(fake));
    engine::PlayerPrefs::SetInt(TitleData::kShowVideoIntro, 0);
    engine::PlayerPrefs::SetInt(TitleData::kShowEULA, 0);
    Start();
    ASSERT_TRUE(WaitFor([] { return Shown<UiTitlePanel>() && !GameAuthentication::IsLock(); }));
    Panel<UiTitlePanel>()->OnClick_GuestBt();
    // The fake leaves the request open until FinishSignIn, so the test chooses the moment and the
    // user. Waiting for the request first makes sure there is one to finish.
    ASSERT_TRUE(WaitFor([service] { return service->signInRequests == 1; }));
    // Mixes nested, closed tags with a size tag that is never closed, so both forms are covered.
    const std::string name = "<color=red><b>Eve</b></color><size=200>!";
    service->FinishSignIn(platform::auth::AuthResult{platform::auth::AuthTaskState::RanToCompletion,
                                                     platform::auth::AuthUser{"u1", name, false}, ""});
    ASSERT_TRUE(WaitFor([] { return TapLine() == UiTitlePanel::tapToStart; }));
    engine::ui::Text* shown = Panel<UiTitlePanel>()->playerNameTMP.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, name);
    std::string drawn;
    // Parses with the label's own richText setting, which is what decides the outcome: with markup
    // applied the tags would be taken out and the runs would join to "Eve!". The size and colour
    // passed in do not alter the characters.
    for (const engine::ui::RichTextRun& run :
         engine::ui::RichText::Parse(shown->text, 40, engine::Color::White(), shown->richText))
        drawn += run.text;
    // The label keeping the raw name is not enough; the joined runs show that each character, tags
    // included, would be drawn.
    EXPECT_EQ(drawn, name);
}
