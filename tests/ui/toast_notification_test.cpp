/*
 * Checks two kinds of message: a toast that fades in, holds and fades out by itself, and a popup
 * that shows queued messages one at a time until each is dismissed. Both translate through the
 * "Ui" table, shared state that each fixture fills with one entry and resets afterwards. The tests
 * advance time in fixed steps and look in between, so their numbers depend on the animation
 * lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"
#include "ui/popups/UiOtherQuickNotification.h"
#include "ui/popups/UiPopupNotificationPanel.h"
#include "uiframework/UiManager.h"

using GameFlows::Main::UI::UiOtherQuickNotification;
using GameFlows::Main::UI::UiPopupNotificationPanel;
using MyManager::GameUI::UiManager;

namespace {

class ToastTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Localization::Reset();
        // Key and text differ slightly, so a check on the text can tell a translated message from
        // a raw key.
        engine::Localization::SetTable("Ui", {{"Unlock at Level 50", "Unlocks at level 50"}});
        toast = UiOtherQuickNotification::Build(*world);
    }
    void TearDown() override {
        // The time scale is global; without this the paused test would leave later tests at 0.
        engine::Time::SetTimeScale(1);
        engine::Localization::Reset();
        WorldTest::TearDown();
    }
    bool Shown() const { return toast->gameObject().activeSelf(); }
    std::string Text() const { return toast->mess_TMP->text; }
    // Seconds until the toast hides itself.
    double RunToEnd() {
        double t = 0;
        // The 10 s limit ends the loop if the toast never hides; callers then see it still shown.
        while (Shown() && t < 10) {
            Frames(1);
            t += 1.0 / 60.0;
        }
        return t;
    }
    UiOtherQuickNotification* toast = nullptr;
};

TEST_F(ToastTest, AppearsHoldsAndVanishesOnRealTimeWhilePaused) {
    engine::Time::SetTimeScale(0);
    toast->Setup("Unlock at Level 50");
    EXPECT_TRUE(Shown());
    // 0.6 s of a 0.67 s fade: a linear one would stand near 0.9, inside the two bounds.
    Seconds(0.6);
    EXPECT_GT(toast->Alpha(), 0.8f);
    EXPECT_LT(toast->Alpha(), 1.0f);
    // 0.8 s in all, past the fade in and before the hold ends at 1.17 s.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(toast->Alpha(), 1.0f);
    EXPECT_EQ(Text(), "Unlocks at level 50");
    // half the background's alpha, the full alpha on the text
    EXPECT_FLOAT_EQ(toast->mess_Img->color.a, 0.5f);
    EXPECT_FLOAT_EQ(toast->mess_TMP->color.a, 1.0f);
    double rest = RunToEnd();
    // 0.67 s in, 0.5 s hold, 0.8 s out: about 2 s in all
    EXPECT_NEAR(0.8 + rest, 2.0, 0.1);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(toast->Alpha(), 0.0f);
}

TEST_F(ToastTest, SecondToastDimsTheFirstToHalfThenSwapsTheText) {
    toast->Setup("first");
    Seconds(0.8);  // fully shown
    ASSERT_FLOAT_EQ(toast->Alpha(), 1.0f);
    toast->Setup("second");
    Seconds(0.1);
    // The old text must stay while it dims; a swap at once would make the words jump at full
    // alpha.
    EXPECT_EQ(Text(), "first");
    EXPECT_GT(toast->Alpha(), 0.5f);
    Seconds(0.3);
    EXPECT_EQ(Text(), "second");
    Seconds(0.4);
    EXPECT_FLOAT_EQ(toast->Alpha(), 1.0f);
    RunToEnd();
    EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, KeyWithoutTextIsShownAsWritten) {
    toast->Setup("This item is not available!");
    Seconds(0.3);
    EXPECT_EQ(Text(), "This item is not available!");
}

class NotificationTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Localization::Reset();
        engine::Localization::SetTable("Ui", {{"Lock", "Locked"}});
        root = world->CreateGameObject("Ui");
        // The tree stays inactive until the manager's parents are set, since activation is when it
        // registers its panels. LateStart() and the first OpenPanel() come after that.
        root->SetActive(false);
        root->AddComponent<engine::ui::RectTransform>();
        menus = world->CreateGameObject("Menus", &root->transform());
        popups = world->CreateGameObject("Popups", &root->transform());
        menus->AddComponent<engine::ui::RectTransform>();
        popups->AddComponent<engine::ui::RectTransform>();
        // a screen to go back to
        base = world->CreateGameObject("Home", &menus->transform())->AddComponent<HomePanel>();
        panel = UiPopupNotificationPanel::Build(popups);
        ui = root->AddComponent<UiManager>();
        ui->menusParent = menus;
        ui->popupsParent = popups;
        root->SetActive(true);
        ui->LateStart();
        ui->OpenPanel(base);
    }
    void TearDown() override {
        engine::Localization::Reset();
        WorldTest::TearDown();
    }
    // The manager keys panels by class, so the home screen needs a class of its own even with
    // nothing in it.
    class HomePanel : public MyManager::GameUI::UiPanelAbstract {};
    std::string Title() const { return panel->title_TMP->text; }
    std::string Message() const { return panel->message_TMP->text; }
    void Back() {
        panel->OnClick_BackBt();
        // Gives the close or the change of message time to finish before the caller checks.
        Seconds(0.5);
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* menus = nullptr;
    engine::GameObject* popups = nullptr;
    HomePanel* base = nullptr;
    UiPopupNotificationPanel* panel = nullptr;
    UiManager* ui = nullptr;
};

TEST_F(NotificationTest, QueuedMessagesShowOldestFirstAndNeedOneBackEach) {
    panel->Setup("Lock", "first");
    // "Coming soon" has no table entry and is expected unchanged, while "Lock" becomes "Locked".
    panel->Setup("Coming soon", "second");
    panel->Setup("Failed", "third");
    ASSERT_TRUE(ui->OpenPanel(panel));
    Seconds(0.5);
    EXPECT_EQ(Title(), "Locked");
    EXPECT_EQ(Message(), "first");
    Back();
    EXPECT_TRUE(panel->Active());
    EXPECT_EQ(Message(), "second");
    EXPECT_EQ(Title(), "Coming soon");
    Back();
    EXPECT_EQ(Message(), "third");
    Back();
    EXPECT_FALSE(panel->Active());
    EXPECT_EQ(ui->GetCurrentActivityPanel(), base);
}

TEST_F(NotificationTest, EmptyQueueShowsTheDefaultsAndBackCloses) {
    ui->OpenPanel(panel);
    Seconds(0.5);
    EXPECT_EQ(Title(), "Notification");
    EXPECT_EQ(Message(), "Unknown");
    Back();
    EXPECT_FALSE(panel->Active());
}

TEST_F(NotificationTest, MessageOnlySetupUsesTheDefaultTitleAndText) {
    panel->Setup("");
    panel->Setup("Purchase Failed!");
    ASSERT_EQ(panel->Infos().size(), 2u);
    // New messages go in at the front, so back() is the oldest, the one made from "". An empty
    // message gets this default text, which differs from the "Unknown" of an empty queue.
    EXPECT_EQ(panel->Infos().back().title, "Notification");
    EXPECT_EQ(panel->Infos().back().message, "This is infomation.");
    EXPECT_EQ(panel->Infos().front().message, "Purchase Failed!");
}

TEST_F(NotificationTest, QueueSurvivesClosingAndIsEmptiedByInitialisation) {
    panel->Setup("Lock", "a");
    panel->Setup("Lock", "b");
    ui->OpenPanel(panel);
    Seconds(0.5);
    Back();
    ui->ClosePanel(panel);
    Seconds(0.5);
    // Back removed "a". "b" was on screen when the manager closed the panel and still counts, so a
    // message leaves the queue when dismissed, not when shown.
    EXPECT_EQ(panel->Infos().size(), 1u);
    panel->Clear();
    EXPECT_TRUE(panel->Infos().empty());
}

TEST_F(NotificationTest, OkButtonDismissesLikeBack) {
    panel->Setup("Lock", "a");
    ui->OpenPanel(panel);
    Seconds(0.5);
    auto* ok = panel->gameObject().GetComponentInChildren<engine::ui::Button>();
    ASSERT_NE(ok, nullptr);
    ok->Press();
    Seconds(0.5);
    EXPECT_FALSE(panel->Active());
}

}  // namespace
