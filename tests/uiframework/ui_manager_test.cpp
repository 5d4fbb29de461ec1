/*
 * Tests the manager that keeps open menus and pop-ups on two stacks and runs one switch at a time.
 * The main fixture starts it with three menus and two pop-ups; the tests send requests and read
 * the stacks, the active flags and a journal shared by the panels. A switch closes the top panel,
 * runs the switching action and opens the target, and other requests are refused until it ends.
 * Setting holdClose stops a switch in its first step so that this state can be examined. A derived
 * fixture adds the simulated back key and panels loaded by reference.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "support/TestWorld.h"
#include "uiframework/UiTestPanels.h"

using namespace uitest;
using engine::LogCapture;

namespace {

using M1 = MenuPanel<1>;
using M2 = MenuPanel<2>;
using M3 = MenuPanel<3>;
using P1 = PopupPanel<1>;
using P2 = PopupPanel<2>;

class UiManagerTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        rig = std::make_unique<UiRig>(*world);
        m1 = rig->Add<M1>("Home");
        m2 = rig->Add<M2>("Play");
        m3 = rig->Add<M3>("Win");
        p1 = rig->Add<P1>("Reward");
        p2 = rig->Add<P2>("Notice");
        // The journal is attached before Start, so entries from the manager's own set-up may land
        // in it too. Tests that compare its contents clear it first.
        for (FakePanel* p : std::vector<FakePanel*>{m1, m2, m3, p1, p2})
            p->journal = &journal;
        ui = rig->Start();
    }
    std::vector<UiPanelAbstract*> Menus() const { return ui->ActivityMenus(); }
    std::vector<UiPanelAbstract*> Pops() const { return ui->ActivityPopups(); }

    std::unique_ptr<UiRig> rig;
    UiManager* ui = nullptr;
    M1* m1 = nullptr;
    M2* m2 = nullptr;
    M3* m3 = nullptr;
    P1* p1 = nullptr;
    P2* p2 = nullptr;
    std::vector<std::string> journal;
};

using Stack = std::vector<UiPanelAbstract*>;

TEST_F(UiManagerTest, RegistersChildrenByClassAndStartsThemHidden) {
    EXPECT_EQ(ui->GetPanel<M1>(), m1);
    EXPECT_EQ(ui->GetPanel(std::type_index(typeid(P2))), p2);
    EXPECT_EQ(ui->Menus().size(), 3u);
    EXPECT_EQ(ui->Popups().size(), 2u);
    EXPECT_TRUE(ui->IsInitialized());
    for (UiPanelAbstract* p : ui->AllPanels()) {
        EXPECT_TRUE(p->IsInitialized());
        EXPECT_FALSE(p->Active());
    }
    EXPECT_EQ(ui->GetCurrentActivityPanel(), nullptr);
}

TEST_F(UiManagerTest, PopupsAreRegisteredNonBackableMenusKeepTheirSetting) {
    // A panel that is not backable leaves its stack when it closes, so back cannot return to a
    // closed pop-up.
    EXPECT_FALSE(p1->Backable());
    EXPECT_FALSE(p2->Backable());
    EXPECT_TRUE(m1->Backable());
}

TEST_F(UiManagerTest, WithNothingOpenOpenWorksSwitchAndBackRefuse) {
    LogCapture log;
    EXPECT_FALSE(ui->SwitchPanel<M2>());
    EXPECT_FALSE(ui->BackPanel());
    // Switch and back both need a top panel to leave, and each logs the same message when there is
    // none. A plain open has no such need.
    EXPECT_EQ(log.Count(UiManager::kNullSwitch), 2);
    EXPECT_TRUE(ui->OpenPanel<M1>());
    EXPECT_TRUE(m1->Active());
    EXPECT_TRUE(m1->IsOpen());
    EXPECT_EQ(ui->GetCurrentActivityPanel(), m1);
    EXPECT_EQ(m1->updates, 1);
}

TEST_F(UiManagerTest, EmptyOrUnregisteredPanelsAreRefusedWithTheWarning) {
    LogCapture log;
    EXPECT_FALSE(ui->OpenPanel(static_cast<UiPanelAbstract*>(nullptr)));
    EXPECT_FALSE(ui->ClosePanel(static_cast<UiPanelAbstract*>(nullptr)));
    EXPECT_FALSE(ui->OpenPanel<MenuPanel<99>>());
    EXPECT_FALSE(ui->ClosePanel<MenuPanel<99>>());
    EXPECT_EQ(log.Count(UiManager::kNullPanel), 4);
    // With M1 on top the switch no longer fails for lack of a panel to leave, so the refusal that
    // follows is due to the unknown target alone.
    ui->OpenPanel<M1>();
    EXPECT_FALSE(ui->SwitchPanel<MenuPanel<99>>());
    EXPECT_TRUE(log.Contains(UiManager::kNullSwitch));
    EXPECT_EQ(ui->GetPanel<MenuPanel<99>>(), nullptr);
}

TEST_F(UiManagerTest, PopupOpensOverMenuAndSecondMenuOpensOverTheFirst) {
    ui->OpenPanel<M1>();
    EXPECT_TRUE(ui->OpenPanel<P1>());
    EXPECT_EQ(ui->GetCurrentActivityPanel(), p1);
    // A plain open closes nothing: M2 joins M1 on the menu stack and both stay active, which is
    // the difference from a switch.
    EXPECT_TRUE(ui->OpenPanel<M2>());
    EXPECT_TRUE(m1->Active());
    EXPECT_TRUE(m2->Active());
    EXPECT_EQ(Menus(), (Stack{m1, m2}));
    EXPECT_EQ(Pops(), (Stack{p1}));
    // the pop-up side stays on top
    EXPECT_EQ(ui->GetCurrentActivityPanel(), p1);
}

TEST_F(UiManagerTest, OpenedPanelDrawsAboveItsSiblings) {
    ui->OpenPanel<M3>();
    ui->OpenPanel<M1>();
    EXPECT_EQ(m1->transform().GetSiblingIndex(), rig->menus->transform().childCount() - 1);
    // M3 is already on the stack, so opening it again moves its entry to the top instead of adding
    // a second one: m3, m1 becomes m1, m3. Its node also becomes the last sibling, which is drawn
    // over the others.
    ui->OpenPanel<M3>();
    EXPECT_EQ(m3->transform().GetSiblingIndex(), rig->menus->transform().childCount() - 1);
    EXPECT_EQ(Menus(), (Stack{m1, m3}));
}

TEST_F(UiManagerTest, SwitchClosesTopRunsSwitchingActionThenOpensTarget) {
    ui->OpenPanel<M1>();
    journal.clear();
    std::vector<std::string> order;
    ASSERT_TRUE(ui->SwitchPanel<M2>(
        [&] {
            order.push_back("switching");
            // The switching action runs between the two halves, when the old panel is already
            // hidden and the new one is not yet shown.
            EXPECT_FALSE(m1->Active());
            EXPECT_FALSE(m2->Active());
        },
        [&] {
            order.push_back("opened");
            EXPECT_TRUE(m2->Active());
        }));
    EXPECT_EQ(order, (std::vector<std::string>{"switching", "opened"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"Home:close-switch", "Home:closed", "Play:update",
                                                 "Play:open-switch", "Play:opened"}));
    EXPECT_TRUE(ui->IsFree());
    // home is backable: it stays on the stack as the place back returns to
    EXPECT_EQ(Menus(), (Stack{m1, m2}));
    EXPECT_EQ(ui->GetBackActivityPanel(), m1);
    EXPECT_TRUE(ui->BackPanel());
    // Back moves its target to the top and does not simply pop the stack. M2 is backable and keeps
    // its entry although it is now hidden, so m1, m2 becomes m2, m1.
    EXPECT_EQ(Menus(), (Stack{m2, m1}));
    EXPECT_TRUE(m1->Active());
    EXPECT_FALSE(m2->Active());
}

TEST_F(UiManagerTest, SwitchToTheTopPanelItselfClosesAndReopensIt) {
    ui->OpenPanel<M1>();
    journal.clear();
    EXPECT_TRUE(ui->SwitchPanel<M1>());
    // A target equal to the top panel takes no short cut. Both halves of the switch run in full,
    // and the stack still holds a single entry for the panel afterwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"Home:close-switch", "Home:closed", "Home:update",
                                                 "Home:open-switch", "Home:opened"}));
    EXPECT_TRUE(m1->Active());
    EXPECT_EQ(Menus(), (Stack{m1}));
}

TEST_F(UiManagerTest, DuringASwitchEveryRequestIsRefusedAndTheBackKeyIgnored) {
    ui->OpenPanel<M1>();
    // Makes the close wait for FinishClose, as an animated close waits for its end, and so keeps
    // the switch in its first half.
    m1->holdClose = true;
    ASSERT_TRUE(ui->SwitchPanel<M2>());
    EXPECT_TRUE(ui->IsBusy());
    EXPECT_TRUE(m1->Active());  // still animating its close
    EXPECT_FALSE(ui->OpenPanel<P1>());
    EXPECT_FALSE(ui->ClosePanel<M1>());
    EXPECT_FALSE(ui->SwitchPanel<M3>());
    EXPECT_FALSE(ui->BackPanel());
    m1->holdClose = false;
    // The end of the close carries the switch through to its end in the same call: no frame runs
    // before the checks on M2.
    m1->FinishClose();
    EXPECT_TRUE(ui->IsFree());
    EXPECT_TRUE(m2->Active());
    // Refused requests are not queued, so neither P1 nor M3 opens once the manager is free.
    EXPECT_FALSE(p1->Active());
    EXPECT_FALSE(m3->Active());
}

TEST_F(UiManagerTest, RefusedOpenKeepsItsActionForTheNextAcceptedOpenAndALaterOneReplacesIt) {
    ui->OpenPanel<M1>();
    m1->holdClose = true;
    ui->SwitchPanel<M2>();
    int first = 0, second = 0;
    // The request fails, but its action is stored under the class of the panel. The next accepted
    // open of that class would run it, unless that open brings an action of its own, as it does
    // below: first stays 0, second becomes 1 and the store is empty again.
    EXPECT_FALSE(ui->OpenPanel<P1>([&] { ++first; }));
    EXPECT_TRUE(ui->HasPendingOpenAction(typeid(P1)));
    m1->FinishClose();
    EXPECT_TRUE(ui->OpenPanel<P1>([&] { ++second; }));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(ui->HasPendingOpenAction(typeid(P1)));
}

TEST_F(UiManagerTest, RefusalRulesForLockedPanels) {
    ui->OpenPanel<M1>();
    m1->SetLock(true);
    int ran = 0;
    EXPECT_FALSE(ui->OpenPanel<M2>([&] { ++ran; }));  // the top menu is not free
    EXPECT_TRUE(ui->OpenPanel<P1>());                 // a pop-up only asks about itself
    p1->SetLock(true);
    EXPECT_FALSE(ui->SwitchPanel<M2>());  // the top panel is locked
    EXPECT_FALSE(ui->ClosePanel<P1>());
    EXPECT_FALSE(ui->OpenPanel<P1>());
    p1->SetLock(false);
    EXPECT_TRUE(ui->ClosePanel<P1>());
    m1->SetLock(false);
    EXPECT_TRUE(ui->OpenPanel<M2>());
    EXPECT_EQ(ran, 1);  // the action kept from the refused open
}

TEST_F(UiManagerTest, BackTargetFollowsThePopupAndMenuSides) {
    // The target is the panel directly below the top, with the whole pop-up stack lying above the
    // menu stack. For m1, m2, p1 that is m2, the highest menu; with p2 opened as well it is p1;
    // and m1 alone has nothing below it.
    struct Case {
        std::vector<FakePanel*> opens;
        UiPanelAbstract* expected;
    };
    std::vector<Case> cases = {
        {{m1}, nullptr}, {{m1, m2}, m1}, {{m1, m2, p1}, m2}, {{m1, m2, p1, p2}, p1}, {{m1, p1}, m1},
    };
    for (const Case& c : cases) {
        // a fresh stack for every case
        for (UiPanelAbstract* p : ui->ActivityPopups())
            ui->RemoveActivityPanel(p);
        for (UiPanelAbstract* p : ui->ActivityMenus())
            ui->RemoveActivityPanel(p);
        for (FakePanel* p : c.opens)
            p->Open(false);
        EXPECT_EQ(ui->GetBackActivityPanel(), c.expected) << c.opens.size() << " panels open";
    }
}

TEST_F(UiManagerTest, BackFromPopupsReturnsToTheLowerPopupThenToTheMenu) {
    ui->OpenPanel<M1>();
    ui->SwitchPanel<M2>();
    ui->OpenPanel<P1>();
    ui->OpenPanel<P2>();
    // The stacks are m1, m2 and p1, p2 here. The first back takes p2 off and leaves p1 on top; the
    // second takes p1 off and uncovers M2, which stayed active underneath the whole time.
    EXPECT_TRUE(ui->BackPanel());
    EXPECT_FALSE(p2->Active());
    EXPECT_TRUE(p1->Active());
    EXPECT_EQ(Pops(), (Stack{p1}));
    EXPECT_TRUE(ui->BackPanel());
    EXPECT_FALSE(p1->Active());
    EXPECT_TRUE(Pops().empty());
    EXPECT_EQ(ui->GetCurrentActivityPanel(), m2);
    EXPECT_TRUE(m2->Active());
}

TEST_F(UiManagerTest, ClosedPopupNeverTakesTheBackKeyFromTheVisibleScreen) {
    ui->OpenPanel<M1>();
    ui->SwitchPanel<M2>();
    ui->OpenPanel<P1>();
    EXPECT_TRUE(ui->ClosePanel<P1>());
    // Were the closed pop-up left here, it would still count as the current panel, since the
    // pop-up side lies above the menus, and a hidden panel would receive the back key.
    EXPECT_TRUE(Pops().empty());
    EXPECT_EQ(ui->GetCurrentActivityPanel(), m2);
    // The manager hands the key to the top panel, and that panel's own handler asks for the way
    // back, which is why M2 counts the click and M1 appears.
    ui->RxOnClick_BackBt();
    EXPECT_EQ(m2->backClicks, 1);
    EXPECT_EQ(p1->backClicks, 0);
    // the back went from the visible screen to the one below it
    EXPECT_TRUE(m1->Active());
    EXPECT_FALSE(m2->Active());
    // and the next switch closes the visible screen, not the hidden pop-up
    EXPECT_TRUE(ui->SwitchPanel<M3>());
    EXPECT_FALSE(m1->Active());
    EXPECT_TRUE(m3->Active());
}

TEST_F(UiManagerTest, PendingActionMayRegisterANewOneForTheSameClass) {
    ui->OpenPanel<M1>();
    int inner = 0;
    // The stored action has to leave the store before it runs. If it were cleared only afterwards,
    // an action registered from inside it for the same class would be lost with it.
    ui->OpenPanel<P1>([&] { ui->OpenPanel<P1>([&] { ++inner; }); });
    // the inner open found the pop-up shown: it completed at once and ran the new action
    EXPECT_EQ(inner, 1);

    int later = 0;
    ui->OpenPanel<P1>([&] {
        // The lock makes the close inside the action fail, so its action is stored while the open
        // action is still running. The plain close further down finds it there and raises later
        // from 0 to 1.
        p1->SetLock(true);
        EXPECT_FALSE(ui->ClosePanel<P1>([&] { ++later; }));
        p1->SetLock(false);
    });
    EXPECT_TRUE(ui->HasPendingCloseAction(typeid(P1)));
    EXPECT_EQ(later, 0);
    ui->ClosePanel<P1>();
    EXPECT_EQ(later, 1);
}

TEST_F(UiManagerTest, ExceptionsFromActionsAndBackHandlersAreLoggedAndTheManagerGoesOn) {
    LogCapture log;
    ui->OpenPanel<M1>([] { throw std::runtime_error("open boom"); });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "open boom"));
    // This action throws when M1 is already closed and M2 not yet open. The switch still has to go
    // on to its end, or the manager would stay busy with no panel shown.
    EXPECT_TRUE(ui->SwitchPanel<M2>([] { throw std::runtime_error("switch boom"); }));
    EXPECT_TRUE(log.Contains("switch boom"));
    EXPECT_TRUE(m2->Active());
    EXPECT_TRUE(ui->IsFree());

    class ThrowingBack : public MenuPanel<7> {
      public:
        void OnClick_BackBt() override { throw std::runtime_error("back boom"); }
    };
    auto* node = world->CreateGameObject("Bad", &rig->menus->transform());
    auto* bad = node->AddComponent<ThrowingBack>();
    // The manager registered its children at Start, before this node existed. The panel is
    // therefore initialised by hand and put on top of the stack, where the back key reaches it.
    bad->Initialized();
    ui->AddActivityPanel(bad);
    ui->RxOnClick_BackBt();
    EXPECT_TRUE(log.Contains(UiManager::kBackHandlerFailed));
}

TEST_F(UiManagerTest, BackKeyIsIgnoredWhileAnAdShowsAndBackRefused) {
    ui->OpenPanel<M1>();
    ui->SwitchPanel<M2>();
    bool ad = true;
    // The manager asks this function anew at each request, so changing ad is enough to let the
    // back key through again.
    ui->adsShowing = [&] { return ad; };
    ui->RxOnClick_BackBt();
    EXPECT_EQ(m2->backClicks, 0);
    EXPECT_FALSE(ui->BackPanel());
    ad = false;
    ui->RxOnClick_BackBt();
    EXPECT_EQ(m2->backClicks, 1);
    EXPECT_TRUE(m1->Active());
}

TEST_F(UiManagerTest, BackRefusedWhenTheManagersBackIsOff) {
    ui->OpenPanel<M1>();
    ui->SwitchPanel<M2>();
    ui->enableBackBt = false;
    EXPECT_FALSE(ui->BackPanel());
    EXPECT_TRUE(m2->Active());
}

TEST_F(UiManagerTest, DeactiveAllActivityPopupsClosesOnlyShownPopups) {
    ui->OpenPanel<M1>();
    ui->OpenPanel<P1>();
    ui->OpenPanel<P2>();
    ui->DeactiveAllActivityPopups();
    EXPECT_FALSE(p1->Active());
    EXPECT_FALSE(p2->Active());
    EXPECT_TRUE(m1->Active());
    EXPECT_TRUE(Pops().empty());
}

// --- a switch never leaves the manager busy for good

TEST_F(UiManagerTest, CloseThatNeverCompletesIsFinishedByTheSafetyTimeoutOnRealTime) {
    LogCapture log;
    ui->OpenPanel<M1>();
    m1->holdClose = true;
    int switched = 0;
    ASSERT_TRUE(ui->SwitchPanel<M2>([&] { ++switched; }));
    engine::Time::SetTimeScale(0);  // the game is paused: the timeout still runs
    // Half a second before the limit the switch is still waiting. One second later, half a second
    // past the limit, the manager has ended the close itself, run the switching action once and
    // opened M2.
    Seconds(UiManager::kSwitchTimeoutSeconds - 0.5);
    EXPECT_TRUE(ui->IsBusy());
    Seconds(1.0);
    EXPECT_TRUE(ui->IsFree());
    EXPECT_EQ(switched, 1);
    EXPECT_FALSE(m1->Active());
    EXPECT_TRUE(m2->Active());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(UiManager::kSwitchTimeout) + "Home"));
    // a late end event of the broken close changes nothing
    m1->FinishClose();
    EXPECT_TRUE(m2->Active());
    EXPECT_EQ(switched, 1);
    engine::Time::SetTimeScale(1);
}

TEST_F(UiManagerTest, CompletedSwitchDisarmsTheTimeout) {
    LogCapture log;
    ui->OpenPanel<M1>();
    m1->holdClose = true;
    ui->SwitchPanel<M2>();
    Seconds(0.5);
    m1->FinishClose();
    // Twice the limit passes after the close has ended, so a timer still running would have logged
    // its warning by now.
    Seconds(UiManager::kSwitchTimeoutSeconds * 2);
    EXPECT_FALSE(log.Contains(UiManager::kSwitchTimeout));
    EXPECT_TRUE(m2->Active());
}

TEST_F(UiManagerTest, PanelDestroyedMidSwitchCompletesTheSwitchAndLeavesTheStack) {
    LogCapture log;
    ui->OpenPanel<M1>();
    ui->SwitchPanel<M2>();
    m2->holdClose = true;
    ASSERT_TRUE(ui->SwitchPanel<M3>());
    // The stack drops the destroyed panel at once, but its close can no longer report an end. The
    // manager notices that the panel is gone and completes the switch, for which the test allows
    // one frame.
    world->DestroyImmediate(&m2->gameObject());
    EXPECT_EQ(Menus(), (Stack{m1}));
    Frames(1);
    EXPECT_TRUE(ui->IsFree());
    EXPECT_TRUE(m3->Active());
    EXPECT_TRUE(log.Contains(UiManager::kSwitchPanelGone));
    EXPECT_EQ(Menus(), (Stack{m1, m3}));
    EXPECT_EQ(ui->GetBackActivityPanel(), m1);
}

TEST_F(UiManagerTest, DestroyedPanelsCountAsAbsentOnTheStack) {
    ui->OpenPanel<M1>();
    ui->SwitchPanel<M2>();
    ui->OpenPanel<P1>();
    // With the pop-up gone, M2 is the top again and M1 lies below it. Once M1 is destroyed too,
    // nothing is left to go back to, the lookup by class gives null and two of the three menus
    // remain.
    world->DestroyImmediate(&p1->gameObject());
    EXPECT_EQ(ui->GetCurrentActivityPanel(), m2);
    EXPECT_EQ(ui->GetBackActivityPanel(), m1);
    world->DestroyImmediate(&m1->gameObject());
    EXPECT_EQ(ui->GetBackActivityPanel(), nullptr);
    EXPECT_EQ(ui->GetPanel<M1>(), nullptr);
    EXPECT_EQ(ui->Menus().size(), 2u);
}

}  // namespace

// --- the back key and catalogue panels

namespace {

using LoadedPopup = PopupPanel<40>;
using LoadedMenu = MenuPanel<41>;

class UiManagerInputTest : public UiManagerTest {
  protected:
    void SetUp() override {
        UiManagerTest::SetUp();
        // Templates are registered through static calls and are not tied to one test, so they are
        // cleared both before and after each one.
        engine::Content::Reset();
        engine::Content::RegisterTemplate("Panels/LoadedPopup", [](engine::Transform* parent) {
            auto* node = engine::World::Current().CreateGameObject("LoadedPopup", parent);
            node->AddComponent<LoadedPopup>();
            return node;
        });
        engine::Content::RegisterTemplate("Panels/LoadedMenu", [](engine::Transform* parent) {
            auto* node = engine::World::Current().CreateGameObject("LoadedMenu", parent);
            node->AddComponent<LoadedMenu>();
            return node;
        });
        // Builds a node without a panel component, for the load that must fail although its
        // template exists.
        engine::Content::RegisterTemplate("Panels/NoPanel", [](engine::Transform* parent) {
            return engine::World::Current().CreateGameObject("Plain", parent);
        });
    }
    void TearDown() override {
        engine::Content::Reset();
        UiManagerTest::TearDown();
    }
    // Runs at most 30 frames, so a load that never ends fails the test instead of hanging it. The
    // result is null in that case, as it is for a load that completes without a panel.
    UiPanelAbstract* Load(const std::string& reference) {
        auto task = ui->TLoadUi(reference);
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i)
            Frames(1);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : nullptr;
    }
};

TEST_F(UiManagerInputTest, BackKeyGoesToTheTopPanelOncePerPress) {
    ui->OpenPanel<M1>();
    ui->SwitchPanel<M2>();
    engine::InputSimulator::PressBack(*world);
    EXPECT_EQ(m2->backClicks, 1);
    EXPECT_TRUE(m1->Active());
    // M1 is on top by now. If one press were reported in more than one frame, these frames would
    // give M1 a click as well.
    Frames(3);
    EXPECT_EQ(m1->backClicks, 0);
}

TEST_F(UiManagerInputTest, BackKeyIsNotActedOnDuringASwitch) {
    ui->OpenPanel<M1>();
    ui->SwitchPanel<M2>();
    m2->holdClose = true;
    ui->SwitchPanel<M3>();
    engine::InputSimulator::PressBack(*world);
    EXPECT_EQ(m2->backClicks, 0);
    EXPECT_EQ(m3->backClicks, 0);
}

TEST_F(UiManagerInputTest, BackKeyNotPolledWhenTheManagersBackIsOffAtStart) {
    ui->enableBackBt = false;
    // The fixture has already started the manager with back switched on, so the start step is
    // repeated with the flag off.
    ui->LateStart();
    ui->OpenPanel<M1>();
    ui->SwitchPanel<M2>();
    engine::InputSimulator::PressBack(*world);
    EXPECT_EQ(m2->backClicks, 0);
}

TEST_F(UiManagerInputTest, LoadedPanelJoinsItsSideInitialisedAndLoadsOnce) {
    UiPanelAbstract* popup = Load("Panels/LoadedPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform().parent(), &rig->popups->transform());
    EXPECT_TRUE(popup->IsInitialized());
    EXPECT_FALSE(popup->Active());
    EXPECT_FALSE(popup->Backable());
    EXPECT_EQ(ui->GetPanel<LoadedPopup>(), popup);
    EXPECT_EQ(ui->UiLoadablePanelInfos().count(typeid(LoadedPopup)), 1u);
    // A second load of the same reference returns the panel that is already there, and the pop-ups
    // stay at three: two from the rig and one loaded.
    EXPECT_EQ(Load("Panels/LoadedPopup"), popup);
    EXPECT_EQ(ui->Popups().size(), 3u);

    UiPanelAbstract* menu = Load("Panels/LoadedMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->transform().parent(), &rig->menus->transform());
    EXPECT_TRUE(ui->OpenPanel<LoadedMenu>());
}

TEST_F(UiManagerInputTest, UnloadDestroysTheInstanceAndTheNextLoadMakesAFreshOne) {
    ui->OpenPanel<M1>();
    UiPanelAbstract* popup = Load("Panels/LoadedPopup");
    // This handle turns false once the panel is destroyed, whereas the plain pointer could not be
    // tested after that.
    engine::Ref<UiPanelAbstract> old(popup);
    ui->OpenPanel(popup);
    ui->UnloadUi("Panels/LoadedPopup");
    EXPECT_EQ(ui->GetPanel<LoadedPopup>(), nullptr);
    EXPECT_TRUE(ui->UiLoadablePanelInfos().empty());
    // The lookups forget the panel within the unload call; the object itself is checked after one
    // more frame.
    Frames(1);
    EXPECT_FALSE(old);
    // the destroyed pop-up no longer counts on the stack
    EXPECT_EQ(ui->GetCurrentActivityPanel(), m1);
    UiPanelAbstract* again = Load("Panels/LoadedPopup");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsInitialized());
    EXPECT_FALSE(again->Active());
    EXPECT_EQ(ui->Popups().size(), 3u);
}

TEST_F(UiManagerInputTest, FailedLoadsGiveNothingAndAreLogged) {
    LogCapture log;
    EXPECT_EQ(Load("Panels/NoPanel"), nullptr);
    EXPECT_TRUE(log.Contains(std::string(UiManager::kLoadNoPanel) + "Panels/NoPanel"));
    EXPECT_EQ(Load("Panels/Missing"), nullptr);
    EXPECT_TRUE(log.Contains(std::string(UiManager::kLoadFailed) + "Panels/Missing"));
    EXPECT_EQ(Load(""), nullptr);
    ui->UnloadUi("Panels/Never");  // nothing to do
    // No failed load leaves a panel behind: only the five from the rig are registered.
    EXPECT_EQ(ui->AllPanels().size(), 5u);
}

}  // namespace

// Requests for one reference that overlap share one catalogue load and get the one panel; an
// unload afterwards lets the entry go, and a new load builds it again.
TEST_F(UiManagerInputTest, OverlappingLoadsOfOneReferenceShareOneLoad) {
    int builds = 0;
    engine::Content::RegisterTemplate("Panels/Counted", [&builds](engine::Transform* parent) {
        ++builds;
        auto* node = engine::World::Current().CreateGameObject("Counted", parent);
        node->AddComponent<LoadedMenu>();
        return node;
    });
    // Both requests are made before a frame runs, which is what makes them overlap.
    auto first = ui->TLoadUi("Panels/Counted");
    auto second = ui->TLoadUi("Panels/Counted");
    for (int i = 0; i < 30 && !(first.IsCompleted() && second.IsCompleted()); ++i)
        Frames(1);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(builds, 1);
    ui->UnloadUi("Panels/Counted");
    Frames(1);
    EXPECT_EQ(ui->GetPanel<LoadedMenu>(), nullptr);
    EXPECT_NE(Load("Panels/Counted"), nullptr);
    EXPECT_EQ(builds, 2);
}
