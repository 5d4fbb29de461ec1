/*
 * Tests panels whose opens and closes take time. The fixture attaches menu or pop-up animations to
 * three panels and then starts the manager. The tests request a transition, wait for its length
 * plus a small margin, and check the callbacks, the active flags, the alpha and the animator. An
 * animated transition completes only at its end event, so a callback that runs before any wait
 * shows that no animation was played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestWorld.h"
#include "uiframework/UiPanelAnimations.h"
#include "uiframework/UiTestPanels.h"

using namespace uitest;
using MyManager::GameUI::UiPanelAnimations;

namespace {

using Home = MenuPanel<1>;
using Play = MenuPanel<2>;
using Reward = PopupPanel<1>;

// Panels with the real open/close animations: every transition ends with its animation event.
class UiPanelAnimTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        rig = std::make_unique<UiRig>(*world);
        home = rig->Add<Home>("Home");
        play = rig->Add<Play>("Play");
        reward = rig->Add<Reward>("Reward");
        // Attached before Start, so that the animators are present when the panels are
        // initialised.
        UiPanelAnimations::Attach(home->gameObject(), UiPanelAnimations::Menu());
        UiPanelAnimations::Attach(play->gameObject(), UiPanelAnimations::Menu());
        UiPanelAnimations::Attach(reward->gameObject(), UiPanelAnimations::Popup());
        ui = rig->Start();
    }
    // Puts the time scale back even when a failed assertion ends a paused test early.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }
    // A panel without a canvas group counts as fully opaque.
    static float Alpha(UiPanelAbstract* p) {
        auto* g = p->gameObject().GetComponent<engine::ui::CanvasGroup>();
        return g ? g->alpha : 1.0f;
    }

    std::unique_ptr<UiRig> rig;
    UiManager* ui = nullptr;
    Home* home = nullptr;
    Play* play = nullptr;
    Reward* reward = nullptr;
};

TEST_F(UiPanelAnimTest, AnimatorIsFoundAndRestsDisabledUntilATransition) {
    ASSERT_NE(home->Anim(), nullptr);
    EXPECT_FALSE(home->Anim()->enabled());
    EXPECT_TRUE(home->EnableAnimOpen());
    bool opened = false;
    ui->OpenPanel(home, [&] { opened = true; });
    EXPECT_TRUE(home->Anim()->enabled());
    EXPECT_FALSE(opened);
    // The call only sets the trigger; the opened action has to wait until the animation ends.
    EXPECT_TRUE(home->Anim()->IsTriggerSet("Open"));
    Seconds(UiPanelAnimations::kMenuOpenSeconds + 0.05);
    EXPECT_TRUE(opened);
    EXPECT_FLOAT_EQ(Alpha(home), 1.0f);
}

TEST_F(UiPanelAnimTest, TransitionsRunOnRealTimeWhileTheGameIsPaused) {
    ui->OpenPanel(home);
    Seconds(0.5);
    engine::Time::SetTimeScale(0);
    bool paused = false;
    ui->SwitchPanel(play, [&] { paused = true; });
    EXPECT_TRUE(ui->IsBusy());
    // This covers the close of home only. By then the switching action has run, home is hidden and
    // play is shown, all at time scale 0.
    Seconds(UiPanelAnimations::kMenuCloseSeconds + 0.05);
    EXPECT_TRUE(paused);
    EXPECT_FALSE(home->Active());
    EXPECT_TRUE(play->Active());
    EXPECT_TRUE(ui->IsFree());
}

TEST_F(UiPanelAnimTest, SwitchOpenWithoutAnimationShowsAtOncePlainOpenStillAnimates) {
    play->enableAnimSwitchOpen = false;
    ui->OpenPanel(home);
    Seconds(0.5);
    int playOpened = 0;
    ui->SwitchPanel(play, {}, [&] { ++playOpened; });
    Seconds(UiPanelAnimations::kMenuCloseSeconds + 0.02);
    EXPECT_EQ(playOpened, 1);  // completed in the same call as the switch's open
    ui->ClosePanel(play);
    Seconds(0.5);
    ui->OpenPanel(play, [&] { ++playOpened; });
    // Still 1 right after the call: the flag affects only the open inside a switch, so this plain
    // open waits for its animation.
    EXPECT_EQ(playOpened, 1);
    Seconds(UiPanelAnimations::kMenuOpenSeconds + 0.05);
    EXPECT_EQ(playOpened, 2);
}

TEST_F(UiPanelAnimTest, ReopenDuringItsOwnCloseKeepsThePanelShown) {
    ui->OpenPanel(home);
    Seconds(0.5);
    ui->OpenPanel(reward);
    Seconds(0.5);
    int closed = 0, opened = 0;
    ui->ClosePanel(reward, [&] { ++closed; });
    Seconds(UiPanelAnimations::kPopupCloseSeconds / 2);
    EXPECT_TRUE(reward->IsClosing());
    // The reopen cancels the running close and completes in the same call. The second that follows
    // gives the end of the old close time to arrive, and it must not hide the panel.
    EXPECT_TRUE(ui->OpenPanel(reward, [&] { ++opened; }));
    EXPECT_EQ(opened, 1);
    Seconds(1.0);
    EXPECT_TRUE(reward->Active());
    EXPECT_TRUE(reward->IsOpen());
    EXPECT_FLOAT_EQ(Alpha(reward), 1.0f);
    EXPECT_EQ(closed, 0);  // that close never completed
    EXPECT_EQ(ui->GetCurrentActivityPanel(), reward);
    // and it still closes normally afterwards
    ui->ClosePanel(reward, [&] { ++closed; });
    Seconds(UiPanelAnimations::kPopupCloseSeconds + 0.05);
    // The count is 1 and not 2, because the action of the cancelled close does not run along with
    // the new one.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(reward->Active());
}

TEST_F(UiPanelAnimTest, ClosingAHiddenPanelCompletesAtOnce) {
    int closed = 0;
    ui->ClosePanel(play, [&] { ++closed; });
    // A hidden panel plays no animation whose end could complete the close, so the action runs
    // directly.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(play->IsClosing());
}

TEST_F(UiPanelAnimTest, IdleOffStopsTheAnimatorAfterTheOpen) {
    home->enableAnimIdle = false;
    ui->OpenPanel(home);
    Seconds(UiPanelAnimations::kMenuOpenSeconds + 0.05);
    // With idle off only the animator stops after the open; the panel itself stays active.
    EXPECT_FALSE(home->Anim()->enabled());
    EXPECT_TRUE(home->Active());
}

}  // namespace
