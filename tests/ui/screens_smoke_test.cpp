/*
 * Walks the running game from screen to screen and, at each stop, renders one frame and saves it
 * as a PNG, checking that it is not blank and that the interface covers enough of it. Tests move
 * about with Tap or by opening panels directly, then wait with Settle so that animations end
 * before the shot. Picture leaves its image in a shared member, which the black-bar check reads
 * afterwards, so that check belongs after a picture taken in the same window. The layout check
 * reads live rectangles instead and needs no picture. Within a test each step starts from the
 * screen the last one left, so the order of steps matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Image.h"
#include "gamecore/GameCoreAPI.h"
#include "gamecore/chests/ChestData.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsData.h"
#include "gameplay/controller/AddSlot.h"
#include "gameplay/tiles/TileAssetController.h"
#include "platform/review/LocalReviewDialog.h"
#include "platform/store/FakeStoreSdk.h"
#include "platform/store/LocalStoreConfig.h"
#include "platform/store/LocalStoreDialog.h"
#include "support/DeviceClock.h"
#include "support/Pictures.h"
#include "ui/ScreensFixture.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "ui/features/jigsaw/UiJigsawPanel.h"
#include "ui/popups/UiPopupChestRewardedPanel.h"
#include "ui/popups/UiPopupPurchaseItemsPanel.h"
#include "ui/popups/UiPopupPurchaseRemoveAdsPanel.h"
#include "ui/popups/UiPopupQuitGamePanel.h"
#include "ui/popups/UiPopupRatePanel.h"
#include "ui/popups/UiPopupSettingPanel.h"
#include "ui/popups/UiPopupShopMiniPanel.h"
#include "ui/screens/UiShopPanel.h"
#include "uiframework/LoadingCanvas.h"
#include "uiframework/UiKit.h"

namespace screens_test {
namespace {

// Draws every screen offscreen and keeps a picture of each; a picture that is one flat colour
// (nothing drawn), or whose interface hardly changes the backdrop, fails.
class ScreensSmokeTest : public ScreensTest {
  protected:
    // The base set-up comes first, since the renderer and the level files are added to what it
    // prepares. Levels 1 and 2 are enough for the tests that play from the start; tests that reach
    // further copy more themselves.
    void SetUp() override {
        ScreensTest::SetUp();
        InstallRenderer();
        CopyShippedLevel(1);
        CopyShippedLevel(2);
        const char* out = std::getenv("ZORVIK_SCREENS_OUT");
        // By default beside the test binary: runs of other checkouts share the temp folder.
        outDir =
            out ? out : (std::filesystem::canonical("/proc/self/exe").parent_path() / "screens").string();
        // A folder that already exists is no error here, so repeated runs can write to the same
        // place.
        std::filesystem::create_directories(outDir);
    }
    void Picture(const std::string& name) {
        StartRendering();
        // The capture is requested before the frame runs, because the frame that follows is the
        // one that gets kept.
        renderer->CaptureNextFrame();
        Frames(1);
        ASSERT_TRUE(renderer->lastCapture().has_value()) << name;
        // Copied into the member so that ExpectBlackBars can still read the pixels once rendering
        // has stopped.
        picture = *renderer->lastCapture();
        const engine::Image& img = picture;
        // a drawn screen has many colours, spread over the picture
        EXPECT_GT(SampledColours(img), 200u) << name << " looks blank";
        const std::string path = outDir + "/" + name + ".png";
        EXPECT_TRUE(renderer->WriteCapture(path)) << path;
        EXPECT_TRUE(std::filesystem::exists(path));
        // the backdrop alone (themed background, board) has colours enough; the interface
        // must cover a real share of it
        ExpectInterfaceDrawn(*renderer, img, name);
        // Comes last because the interface check above still works with the renderer.
        StopRendering();
    }
    // Every control of the screen and the whole board inside the canvas's safe margin; the
    // board below the top bar, above the tray, and under no control.
    void ExpectInsideCanvas(UiPanelAbstract* panel) {
        using MyManager::GameUI::UiKit;
        // Brings the layout up to date first; the rectangles read below would otherwise be those
        // from before the latest change of window or panel.
        engine::ui::UiLayout::RefreshAll();
        const float m = UiKit::kSafeMargin;
        // The 720 by 1280 canvas less the margin on each side. With a margin of 20, say, it would
        // start at 20,20 and measure 680 by 1240, so its right edge would be at 700.
        const engine::Rect safe{m, m, 720 - 2 * m, 1280 - 2 * m};
        // Half a unit of slack on each edge keeps float rounding from failing a control that sits
        // exactly on the margin.
        auto inside = [&](const engine::Rect& r, const std::string& what) {
            EXPECT_TRUE(r.x >= safe.x - 0.5f && r.y >= safe.y - 0.5f && r.x + r.w <= safe.x + safe.w + 0.5f &&
                        r.y + r.h <= safe.y + safe.h + 0.5f)
                << what << " at " << Describe(r) << " leaves the safe area";
        };
        // Collects the full hit rectangle of each button for the overlap test against the tiles at
        // the end. The margin test uses only the visible images and the words.
        std::vector<std::pair<std::string, engine::Rect>> controls;
        for (auto* button : panel->gameObject().GetComponentsInChildren<engine::ui::Button>()) {
            const std::string name = button->gameObject().name();
            controls.emplace_back(name, engine::ui::RectTransform::Of(button->gameObject())->CanvasRect());
            // what is drawn; a clear hit area over a world button may reach past it
            for (auto* image : button->gameObject().GetComponentsInChildren<engine::ui::Image>())
                if (image->color.a > 0)
                    inside(engine::ui::RectTransform::Of(image->gameObject())->CanvasRect(),
                           name + "/" + image->gameObject().name());
            for (auto* text : button->gameObject().GetComponentsInChildren<engine::ui::Text>()) {
                // the words, not the box they are centred in
                engine::Rect r = engine::ui::RectTransform::Of(text->gameObject())->CanvasRect();
                // Narrows the box to its words around the same centre: a box at x 100, 200 wide,
                // with words 80 wide gives x 160 and width 80. Words wider than the box count as
                // the width of the box.
                const float w = std::min(r.w, text->preferredWidth());
                inside({r.x + (r.w - w) * 0.5f, r.y, w, r.h}, name + "/" + text->gameObject().name());
            }
        }
        // Tray, add-slot button and board belong to the play screen, so the check of any other
        // panel ends here.
        if (panel != playPanel) return;
        auto* assets = Gameplays::Zorvik::TileAssetController::Instance();
        // The tray is a sprite in the world, not an interface element, so its bounds are converted
        // to canvas units before they are compared with the rest.
        const engine::Rect tray =
            CanvasRectOf(*assets->holderTrans->gameObject().GetComponent<engine::SpriteRenderer>());
        inside(tray, "tray");
        // The button pops in a moment after the level starts, so a caller has to let the play
        // screen settle before it runs this check.
        EXPECT_TRUE(level->addSlot->IsButtonShown());
        inside(CanvasRectOf(*level->addSlot->addSlotBt->gameObject().GetComponent<engine::SpriteRenderer>()),
               "add-slot button");
        // Canvas y grows upwards, so the bar's lower edge is the canvas height less the inset: an
        // inset of 200 would put it at 1080.
        const float top = 1280 - playPanel->BoardTopInset();
        const std::vector<engine::Rect> board = BoardRects();
        // With no tiles the loop below would check nothing and pass, so an empty board is a
        // failure in itself.
        ASSERT_FALSE(board.empty());
        for (const engine::Rect& t : board) {
            inside(t, "tile");
            EXPECT_LE(t.y + t.h, top + 0.5f) << "tile at " << Describe(t) << " reaches the top bar";
            EXPECT_GE(t.y, tray.y + tray.h - 0.5f) << "tile at " << Describe(t) << " reaches the tray";
            // The hit area named AddSlotBt is left out because it may reach past the button drawn
            // beneath it; that drawn button was held to the margin above.
            for (const auto& [name, r] : controls)
                if (name != "AddSlotBt") {
                    EXPECT_FALSE(Overlap(t, r)) << name << " lies on the board";
                }
        }
    }
    // Bars beside (or above and below) the canvas are drawn black.
    void ExpectBlackBars() {
        const engine::Image& img = picture;
        // The part of the window the canvas is drawn in. It must still be the viewport the kept
        // picture was drawn with, or the probes would land on the wrong pixels.
        const engine::Rect view = engine::Camera::Viewport();
        std::vector<engine::Vec2> probes;
        // Probes the middle of the left and right bars. In a 1280 by 720 window the canvas is 405
        // wide, which leaves bars of about 437, so the probes fall near x 218 and x 1061. Bars
        // under 4 pixels are too thin to probe, and a window of the canvas's own shape gives no
        // probes at all.
        if (view.x >= 4)
            probes = {{view.x * 0.5f, view.h * 0.5f}, {img.Width() - view.x * 0.5f, view.h * 0.3f}};
        // The same for bars above and below: a 360 by 1000 window shows the canvas 640 high,
        // leaving 180 at each end, so the probes fall at y 90 and y 910.
        if (view.y >= 4)
            probes = {{view.w * 0.5f, view.y * 0.5f}, {view.w * 0.3f, img.Height() - view.y * 0.5f}};
        for (engine::Vec2 p : probes) {
            const engine::Rgba8 c = img.At(static_cast<int>(p.x), static_cast<int>(p.y));
            // Allows a few steps above zero in each channel, so nearly black passes as black.
            EXPECT_TRUE(c.r < 8 && c.g < 8 && c.b < 8) << "bar at " << p.x << "," << p.y;
        }
    }
    std::string outDir;
    engine::Image picture;  // the last one kept
};

// Goes through one session: home, play, pause, lose, replay and win, then the pop-ups that are
// opened by hand. The ASSERT on the top panel before a picture ends the test as soon as the walk
// goes astray, so no picture is kept under the wrong name.
TEST_F(ScreensSmokeTest, EveryScreenDrawsSomething) {
    StartUp();
    Settle();
    ASSERT_EQ(Top(), homePanel);
    Picture("home");

    ExpectInsideCanvas(homePanel);
    Tap(homePanel, "PlayBt");
    Settle(2);  // the add-slot button pops in
    ASSERT_EQ(Top(), playPanel);
    Picture("play");
    ExpectInsideCanvas(playPanel);
    // the same screen in a tall narrow window and a wide one: one letterboxed picture
    for (auto [w, h, name] : {std::tuple{360, 1000, "play_tall"}, std::tuple{1280, 720, "play_wide"}}) {
        // The picture has to be taken between the change of window and the bar check, which reads
        // the pixels of the last one kept.
        UseWindow(w, h);
        Picture(name);
        ExpectBlackBars();
        ExpectInsideCanvas(playPanel);
    }
    // Back to the canvas's own size, so the pictures that follow have no bars.
    UseWindow(720, 1280);

    Tap(playPanel, "PauseBt");
    Settle();
    ASSERT_EQ(Top(), pausePanel);
    Picture("pause");
    Tap(pausePanel, "ResumeBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);

    // Ends the level through the controller instead of filling the tray by taps; the lose screen
    // then gets a longer wait to come up.
    controller->LoseGame(MyManager::Gameplay::LoseReason::NoSpace);
    Settle(1.5);
    ASSERT_EQ(Top(), losePanel);
    Picture("lose");

    // Replay puts a running level back on the play screen, so the win below ends a level in
    // progress and not the lost one.
    Tap(losePanel, "ReplayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    controller->WinGame();
    Settle(3.0);
    ASSERT_EQ(Top(), winPanel);
    Picture("win");

    // Setup has to come before OpenPanel, since it supplies the rewards the panel shows: 30 coins,
    // 2 undos and 1 hint.
    rewardPanel->Setup(
        "", std::vector<RewardedInfo>{{ItemType::Coin, 30}, {ItemType::Undo, 2}, {ItemType::Hint, 1}});
    // OpenPanel reports whether the panel was opened. Without the ASSERT, a refusal would lead to
    // a picture of whatever was on top before.
    ASSERT_TRUE(ui->OpenPanel(rewardPanel));
    Settle(1.5);
    Picture("reward");
    rewardPanel->OnClick_BackBt();
    Settle();

    auto* unlock = ui->GetPanel<UiPopupUnlockRewardedPanel>();
    unlock->Setup_DailyChallenge(
        {{ItemType::Coin, 100}, {ItemType::Undo, 1}, {ItemType::Hint, 1}, {ItemType::Shuffle, 1}});
    ASSERT_TRUE(ui->OpenPanel(unlock));
    Settle(3.0);
    Picture("unlock");
    unlock->OnClick_BackBt();
    Settle();

    auto* welcome = ui->GetPanel<UiPopupWelcombackPanel>();
    ASSERT_TRUE(ui->OpenPanel(welcome));
    Settle(1.5);
    Picture("welcome_back");
    welcome->OnClick_BackBt();
    Settle();

    auto* notice = ui->GetPanel<UiPopupNotificationPanel>();
    notice->Setup("Lock", "Finish level 3 to unlock");
    ASSERT_TRUE(ui->OpenPanel(notice));
    Settle();
    Picture("notification");
    notice->OnClick_BackBt();
    Settle();

    // The toast does not go through OpenPanel; Setup alone brings it up. The picture is taken 0.8
    // seconds in, and the wait afterwards gives it time to go before the loading animation starts.
    sceneUi.toast->Setup("Unlock at Level 50");
    Seconds(0.8);
    Picture("toast");
    Settle(2);

    // Nothing in this test hides the loading animation again, so it has to stay the last step.
    My_Manager::Game_UI::Scripts::LoadingCanvas::ShowLoadingAnimation();
    Seconds(0.3);
    Picture("loading");
}

// The theme screen's two tabs, the unlimited-rewards screen, and a board under a background and
// an icon theme that are not the first ones.
TEST_F(ScreensSmokeTest, ThemeAndUnlimitedRewardsScreensAndAThemedBoardDraw) {
    StartUp();
    Settle();
    // The coins are added before the theme screen opens, so it is drawn with a balance to spend.
    GameCoreAPI::IncreaseFinance(FinanceType::Coin, 450);
    ASSERT_TRUE(ui->SwitchPanel(themePanel));
    Settle();
    ASSERT_EQ(Top(), themePanel);
    Picture("theme_background");
    Tap(themePanel, "IconTypeBt");
    Settle();
    Picture("theme_icon");
    Tap(themePanel, "BackBt");
    Settle();

    // Both counters are set before the panel opens, so the picture shows progress already made and
    // not an untouched state.
    UnlimitedRewardsData::Instance()->SetLongAdsCount(23);
    UnlimitedRewardsData::Instance()->SetTotalAdsCount(2);
    ASSERT_TRUE(ui->SwitchPanel(unlimitedPanel));
    Settle(1.5);
    ASSERT_EQ(Top(), unlimitedPanel);
    Picture("unlimited_rewards");
    Tap(unlimitedPanel, "BackBt");
    Settle();

    // Buys and applies both themes before Play is tapped, so the board comes up in them from the
    // start.
    themeManager->PurchaseBg(12);
    themeManager->PurchaseIcon(1);
    background->SetupThemeBg(12);
    themeManager->ApplyCurrentIconTheme();
    Tap(homePanel, "PlayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    Seconds(2);
    Picture("play_theme");
}

// The shops and purchase pop-ups with the store's texts, and the store's own dialog.
TEST_F(ScreensSmokeTest, PurchaseScreensDrawSomething) {
    // The fake store gets its products before it is initialised and is installed before StartUp,
    // so the game meets a filled store from the beginning. Install takes ownership, and the local
    // pointer is empty after the move.
    auto store = std::make_unique<platform::store::FakeStoreSdk>();
    store->catalog = platform::store::LocalStoreCatalog::Load().products;
    store->Initialize(nullptr);
    platform::store::StoreSdk::Install(std::move(store));
    StartUp();
    Settle();
    Tap(homePanel, "PlusBt");
    Settle();
    ASSERT_EQ(Top(), ui->GetPanel<UiShopPanel>());
    Picture("shop");
    Tap(Top(), "BackBt");
    Settle();
    ASSERT_EQ(Top(), homePanel);

    Tap(homePanel, "PlayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    Tap(playPanel, "PlusBt");
    Settle();
    ASSERT_EQ(Top(), ui->GetPanel<UiPopupShopMiniPanel>());
    Picture("shop_mini");
    Tap(Top(), "CloseBt");
    Settle();

    // With no undos left, a tap on the button offers a purchase instead of undoing a move.
    // UiUpdate makes the play screen take in the new amount before the tap.
    GameCoreData::Instance()->SetUndoAmount(0);
    playPanel->UiUpdate();
    Tap(playPanel, "UndoBt");
    Settle();
    ASSERT_EQ(Top(), ui->GetPanel<UiPopupPurchaseItemsPanel>());
    Picture("purchase_item");
    Tap(Top(), "CloseBt");
    Settle();

    Tap(playPanel, "RemoveAdsBt");
    Settle();
    ASSERT_EQ(Top(), ui->GetPanel<UiPopupPurchaseRemoveAdsPanel>());
    Picture("purchase_remove_ads");
    Tap(Top(), "CloseBt");
    Settle();

    // The store's dialog is not one of the game's panels, so the test does not look for it with
    // Top and only gives it a frame to appear.
    auto* dialog = platform::store::LocalStoreDialog::Open("250 Coins", "$0.99", false, nullptr);
    Frames(1);
    Picture("store_dialog");
    // Answers the dialog before the store is taken out, so neither is left over for the tests that
    // follow.
    dialog->Answer(platform::store::LocalStoreDialog::Choice::Cancel);
    platform::store::StoreSdk::Install(nullptr);
}

// The settings, quit and rate pop-ups, and the store's rating dialog.
TEST_F(ScreensSmokeTest, SettingsQuitAndRatePopUpsDrawSomething) {
    StartUp();
    Settle();
    Tap(homePanel, "SettingBt");
    Settle();
    ASSERT_EQ(Top(), ui->GetPanel<UiPopupSettingPanel>());
    Picture("settings");
    Tap(Top(), "CloseBt");
    Settle();
    ASSERT_EQ(Top(), homePanel);

    // Back on the home screen does not leave the game at once; it asks first with the quit pop-up.
    engine::InputSimulator::PressBack(*world);
    Settle();
    ASSERT_EQ(Top(), ui->GetPanel<UiPopupQuitGamePanel>());
    Picture("quit");
    Tap(Top(), "CancelBt");
    Settle();

    auto* rate = ui->GetPanel<UiPopupRatePanel>();
    // The pop-up gets a continuation that does nothing, because no win screen is waiting behind it
    // here.
    rate->Setup([] {});
    ASSERT_TRUE(ui->OpenPanel(rate));
    Settle();
    Picture("rate");
    // Three stars keep the player in the game and show the thank-you page; five would start the
    // store's review instead.
    Tap(rate, "StarBt3");
    Settle();
    Picture("rate_thanks");

    auto* dialog = platform::review::LocalReviewDialog::Open(-1, nullptr);
    Frames(1);
    Picture("review_dialog");
    dialog->Dismiss();
}

// The level chest shut and open, the picture collection and the home card with opened fragments.
TEST_F(ScreensSmokeTest, ChestAndPictureScreensDrawSomething) {
    // SetUp brings only levels 1 and 2, while this test moves the player on to level 6, so the
    // files up to there are needed too.
    for (int number = 3; number <= 6; ++number)
        CopyShippedLevel(number);
    StartUp();
    Settle();
    GameSettingData::SetGame_PlayLevel(6);
    auto* jigsaw = JigsawManager::Instance();
    // Set after StartUp, on a home screen that is already showing, which is why UiUpdate has to
    // follow before the picture.
    jigsaw->SetUnlockFragmentCount(6);
    homePanel->UiUpdate();
    Settle(0.5);
    Picture("home_picture");

    Tap(homePanel, "JigsawBt");
    Settle();
    auto* pictures = ui->GetPanel<Jigsaw::UiJigsawPanel>();
    ASSERT_EQ(Top(), pictures);
    Picture("jigsaw");
    Tap(pictures, "BackBt");
    Settle();
    ASSERT_EQ(Top(), homePanel);

    Tap(homePanel, "PlayBt");
    Settle();
    // Filled before the win, because the win is what leads to the chest screen, which here takes
    // the place of the win panel.
    ChestData::Instance()->levelChest_Amount = 3;
    controller->WinGame();
    auto* chest = ui->GetPanel<UiPopupChestRewardedPanel>();
    Settle(5);
    ASSERT_EQ(Top(), chest);
    Picture("chest");
    // The count is read once, before the first tap, so a tap that changes it cannot alter the
    // number of taps.
    for (int i = chest->OpenChestCount(); i > 0; --i)
        Tap(chest, "OpenChestBt");
    Settle(4.5);
    Picture("chest_open");
}

// A large late board (many layers, covered tiles tinted) and one with tiles lying exactly on
// each other: everything inside the screen, the board clear of the controls.
TEST_F(ScreensSmokeTest, ALargeBoardDrawsInsideTheScreen) {
    CopyShippedLevel(8);
    CopyShippedLevel(720);
    StartUp();
    Settle();
    for (int number : {8, 720}) {
        // The level arguments count from zero: level 8 is passed as 7 and level 720 as 719.
        MainManager::Instance()->CreateLevelAtPlayPanel(Type::Normal, number - 1, number - 1);
        Settle(2);
        ASSERT_EQ(Top(), playPanel);
        Picture("play_level_" + std::to_string(number));
        ExpectInsideCanvas(playPanel);
    }
}

// The daily challenge on 20 November 2026 with some days won and lost, the first trophy reached.
class DailySmokeTest : public ScreensSmokeTest {
  protected:
    // As a member of the fixture, the clock is in place before SetUp runs and stays until after
    // TearDown, so the game lives through the whole test on this date.
    DeviceClock clock{MyManager::DateTime::FromParts(2026, 11, 20, 12, 0, 0)};
};

TEST_F(DailySmokeTest, TheDailyChallengeScreensDrawSomething) {
    using GameFlows::Main::UI::DailyChallenge::UiDailyChallengePanel;
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    daily->startDateTimeStr = "01/07/2026";
    StartUp();
    GameSettingData::SetGame_PlayLevel(60);
    DailyChallengeData::Instance()->isUnlock = true;
    // Seven wins and two losses, on different days and all before the 20th, so the calendar shows
    // won, lost and unplayed past days side by side.
    for (int d : {2, 3, 4, 6, 9, 10, 12})
        daily->WinGame(MyManager::DateTime::FromParts(2026, 11, d));
    for (int d : {5, 11})
        daily->LoseGame(MyManager::DateTime::FromParts(2026, 11, d));
    // Opens home again after the changes to level, unlock and results, so that it can take them in
    // before its daily challenge button is tapped.
    ui->OpenPanel(homePanel);
    Settle();
    Tap(homePanel, "DailyChallengeBt");
    Settle();
    auto* panel = ui->GetPanel<UiDailyChallengePanel>();
    ASSERT_EQ(Top(), panel);
    Picture("daily_challenge");
    Tap(panel, "TrophiesBt");
    // The trophies are part of the same panel, so a short wait is enough and the top panel is not
    // checked again.
    Settle(0.5);
    Picture("daily_challenge_trophies");
}

}  // namespace

}  // namespace screens_test
