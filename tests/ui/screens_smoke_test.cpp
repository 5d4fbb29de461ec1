#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "gamecore/chests/ChestData.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "gamecore/jigsaw/JigsawManager.h"
#include "platform/review/LocalReviewDialog.h"
#include "platform/store/FakeStoreSdk.h"
#include "platform/store/LocalStoreConfig.h"
#include "platform/store/LocalStoreDialog.h"
#include "support/DeviceClock.h"
#include "ui/ScreensFixture.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "ui/features/jigsaw/UiJigsawPanel.h"
#include "ui/framework/LoadingCanvas.h"
#include "ui/popups/UiPopupChestRewardedPanel.h"
#include "ui/popups/UiPopupPurchaseItemsPanel.h"
#include "ui/popups/UiPopupPurchaseRemoveAdsPanel.h"
#include "ui/popups/UiPopupQuitGamePanel.h"
#include "ui/popups/UiPopupRatePanel.h"
#include "ui/popups/UiPopupSettingPanel.h"
#include "ui/popups/UiPopupShopMiniPanel.h"
#include "ui/screens/UiShopPanel.h"

namespace screens_test {
namespace {

// Draws every screen offscreen and keeps a picture of each; a picture that is one flat colour
// (nothing drawn) fails.
class ScreensSmokeTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        InstallRenderer();
        AddBackdrop();
        CopyShippedLevel(1);
        CopyShippedLevel(2);
        const char* out = std::getenv("ZORVIK_SCREENS_OUT");
        outDir = out ? out : (std::filesystem::temp_directory_path() / "zorvik-screens").string();
        std::filesystem::create_directories(outDir);
    }
    void Picture(const std::string& name) {
        FitBackdrop();
        StartRendering();
        renderer->CaptureNextFrame();
        Frames(1);
        ASSERT_TRUE(renderer->lastCapture().has_value()) << name;
        const engine::Image img = *renderer->lastCapture();
        // a drawn screen has many colours, spread over the picture
        std::set<uint32_t> colours;
        for (int y = 0; y < img.Height(); y += 7)
            for (int x = 0; x < img.Width(); x += 7) {
                engine::Rgba8 p = img.At(x, y);
                colours.insert(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
            }
        EXPECT_GT(colours.size(), 200u) << name << " looks blank";
        const std::string path = outDir + "/" + name + ".png";
        EXPECT_TRUE(renderer->WriteCapture(path)) << path;
        EXPECT_TRUE(std::filesystem::exists(path));
        StopRendering();
    }
    std::string outDir;
};

TEST_F(ScreensSmokeTest, EveryScreenDrawsSomething) {
    StartUp();
    Settle();
    ASSERT_EQ(Top(), homePanel);
    Picture("home");

    Tap(homePanel, "PlayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    Picture("play");

    Tap(playPanel, "PauseBt");
    Settle();
    ASSERT_EQ(Top(), pausePanel);
    Picture("pause");
    Tap(pausePanel, "ResumeBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);

    controller->LoseGame(MyManager::Gameplay::LoseReason::NoSpace);
    Settle(1.5);
    ASSERT_EQ(Top(), losePanel);
    Picture("lose");

    Tap(losePanel, "ReplayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    controller->WinGame();
    Settle(3.0);
    ASSERT_EQ(Top(), winPanel);
    Picture("win");

    rewardPanel->Setup(
        "", std::vector<RewardedInfo>{{ItemType::Coin, 30}, {ItemType::Undo, 2}, {ItemType::Hint, 1}});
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

    sceneUi.toast->Setup("Unlock at Level 50");
    Seconds(0.8);
    Picture("toast");
    Settle(2);

    My_Manager::Game_UI::Scripts::LoadingCanvas::ShowLoadingAnimation();
    Seconds(0.3);
    Picture("loading");
}

// The shops and purchase pop-ups with the store's texts, and the store's own dialog.
TEST_F(ScreensSmokeTest, PurchaseScreensDrawSomething) {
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

    auto* dialog = platform::store::LocalStoreDialog::Open("250 Coins", "$0.99", false, nullptr);
    Frames(1);
    Picture("store_dialog");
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

    engine::InputSimulator::PressBack(*world);
    Settle();
    ASSERT_EQ(Top(), ui->GetPanel<UiPopupQuitGamePanel>());
    Picture("quit");
    Tap(Top(), "CancelBt");
    Settle();

    auto* rate = ui->GetPanel<UiPopupRatePanel>();
    rate->Setup([] {});
    ASSERT_TRUE(ui->OpenPanel(rate));
    Settle();
    Picture("rate");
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
    for (int number = 3; number <= 6; ++number)
        CopyShippedLevel(number);
    StartUp();
    Settle();
    GameSettingData::SetGame_PlayLevel(6);
    auto* jigsaw = JigsawManager::Instance();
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
    ChestData::Instance()->levelChest_Amount = 3;
    controller->WinGame();
    auto* chest = ui->GetPanel<UiPopupChestRewardedPanel>();
    Settle(5);
    ASSERT_EQ(Top(), chest);
    Picture("chest");
    for (int i = chest->OpenChestCount(); i > 0; --i)
        Tap(chest, "OpenChestBt");
    Settle(4.5);
    Picture("chest_open");
}

// A large late board: many layers, covered tiles tinted, everything inside the screen.
TEST_F(ScreensSmokeTest, ALargeBoardDrawsInsideTheScreen) {
    CopyShippedLevel(720);
    StartUp();
    Settle();
    MainManager::Instance()->CreateLevelAtPlayPanel(Type::Normal, 719, 719);
    Settle();
    ASSERT_EQ(Top(), playPanel);
    Picture("play_level_720");
}

// The daily challenge on 20 November 2026 with some days won and lost, the first trophy reached.
class DailySmokeTest : public ScreensSmokeTest {
  protected:
    DeviceClock clock{MyManager::DateTime::FromParts(2026, 11, 20, 12, 0, 0)};
};

TEST_F(DailySmokeTest, TheDailyChallengeScreensDrawSomething) {
    using GameFlows::Main::UI::DailyChallenge::UiDailyChallengePanel;
    DailyChallengeManager* daily = DailyChallengeManager::Instance();
    daily->startDateTimeStr = "01/07/2026";
    StartUp();
    GameSettingData::SetGame_PlayLevel(60);
    DailyChallengeData::Instance()->isUnlock = true;
    for (int d : {2, 3, 4, 6, 9, 10, 12})
        daily->WinGame(MyManager::DateTime::FromParts(2026, 11, d));
    for (int d : {5, 11})
        daily->LoseGame(MyManager::DateTime::FromParts(2026, 11, d));
    ui->OpenPanel(homePanel);
    Settle();
    Tap(homePanel, "DailyChallengeBt");
    Settle();
    auto* panel = ui->GetPanel<UiDailyChallengePanel>();
    ASSERT_EQ(Top(), panel);
    Picture("daily_challenge");
    Tap(panel, "TrophiesBt");
    Settle(0.5);
    Picture("daily_challenge_trophies");
}

}  // namespace

}  // namespace screens_test
