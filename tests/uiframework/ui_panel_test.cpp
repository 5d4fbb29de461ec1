/*
 * Tests panels without an animator, whose opens and closes finish inside the call that requests
 * them. The fixture starts the manager with two menus and a pop-up and collects its screen reports
 * in a list. The tests cover completion, those reports, the back button, the stack rule for
 * backable panels and repeated initialisation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "uiframework/UiTestPanels.h"

using namespace uitest;

namespace {

using Home = MenuPanel<1>;
using Play = MenuPanel<2>;
using Reward = PopupPanel<1>;

class UiPanelTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        rig = std::make_unique<UiRig>(*world);
        home = rig->Add<Home>("UiMainPanel");
        play = rig->Add<Play>("UiPlayPanel");
        reward = rig->Add<Reward>("UiPopupRewardedPanel");
        ui = rig->Start();
        // Set after Start, so the list holds only what is reported from then on.
        ui->screenReporter = [this](const std::string& name) { screens.push_back(name); };
    }
    std::unique_ptr<UiRig> rig;
    UiManager* ui = nullptr;
    Home* home = nullptr;
    Play* play = nullptr;
    Reward* reward = nullptr;
    std::vector<std::string> screens;
};

TEST_F(UiPanelTest, WithoutAnimatorOpenAndCloseCompleteInTheSameCall) {
    EXPECT_FALSE(home->EnableAnimOpen());
    EXPECT_FALSE(home->EnableAnimClose());
    EXPECT_FALSE(home->EnableAnimSwitchOpen());
    EXPECT_FALSE(home->EnableAnimSwitchClose());
    bool opened = false, closed = false;
    ui->OpenPanel(home, [&] { opened = true; });
    EXPECT_TRUE(opened);
    ui->ClosePanel(home, [&] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(home->Active());
    EXPECT_FALSE(home->IsOpen());
}

TEST_F(UiPanelTest, EveryOpenReportsOneScreenViewAlsoWhenAlreadyShown) {
    ui->OpenPanel(home);
    ui->OpenPanel(home);
    ui->SwitchPanel(play);
    ui->OpenPanel(reward);
    // Four requests give four entries: opening a shown panel reports it again, and the switch
    // reports its target but not the panel it closes.
    EXPECT_EQ(screens, (std::vector<std::string>{"UiMainPanel", "UiMainPanel", "UiPlayPanel",
                                                 "UiPopupRewardedPanel"}));
    // re-opening a shown panel refreshes it again
    EXPECT_EQ(home->updates, 2);
}

TEST_F(UiPanelTest, BackButtonDoesNothingWhenDisabledOrLocked) {
    ui->OpenPanel(home);
    ui->SwitchPanel(play);
    play->enableBackBt = false;
    play->OnClick_BackBt();
    EXPECT_TRUE(play->Active());
    play->enableBackBt = true;
    play->SetLock(true);
    // A locked panel counts as busy, so its back button does nothing until the lock is released.
    EXPECT_TRUE(play->IsBusy());
    play->OnClick_BackBt();
    EXPECT_TRUE(play->Active());
    play->SetLock(false);
    play->OnClick_BackBt();
    EXPECT_FALSE(play->Active());
    EXPECT_TRUE(home->Active());
}

TEST_F(UiPanelTest, BackableMenuStaysOnTheStackNonBackablePopupLeavesIt) {
    ui->OpenPanel(home);
    ui->OpenPanel(reward);
    ui->ClosePanel(reward);
    EXPECT_TRUE(ui->ActivityPopups().empty());
    ui->ClosePanel(home);
    // The closed menu keeps its entry because it is backable, and that entry is what back finds
    // later.
    EXPECT_EQ(ui->ActivityMenus(), (std::vector<UiPanelAbstract*>{home}));
    ui->OpenPanel(play);
    EXPECT_EQ(ui->GetBackActivityPanel(), home);
    // No longer backable, play loses its entry when back closes it: home, play becomes home alone.
    play->isBackable = false;
    ui->BackPanel();
    EXPECT_EQ(ui->ActivityMenus(), (std::vector<UiPanelAbstract*>{home}));
    EXPECT_TRUE(home->Active());
}

TEST_F(UiPanelTest, InitialisedOnceAndHidden) {
    // Both values differ from a freshly initialised panel, which is hidden. Running the set-up
    // again would hide this one, so finding it active and locked shows that the second call had no
    // effect.
    home->SetActive(true);
    home->SetLock(true);
    home->Initialized();  // a second call changes nothing
    EXPECT_TRUE(home->IsLock());
    EXPECT_TRUE(home->Active());
}

}  // namespace
