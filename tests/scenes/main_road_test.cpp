#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/World.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "framework/settings/GameSettingData.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/finance/FinanceManager.h"
#include "gamecore/themes/ThemeData.h"
#include "gameplay/LevelBot.h"
#include "gameplay/controller/GameplayController.h"
#include "gameplay/main/MainManager.h"
#include "monetisation/ads/AdsManager.h"
#include "platform/ads/LocalAdCard.h"
#include "platform/ads/LocalConsentDialog.h"
#include "platform/ads/LocalConsentStore.h"
#include "scenes/GameScenes.h"
#include "support/TestWorld.h"
#include "support/UiFind.h"
#include "ui/screens/UiLoseGamePanel.h"
#include "ui/screens/UiMainPanel.h"
#include "ui/screens/UiPlayPanel.h"
#include "ui/screens/UiUnlockLevels.h"
#include "ui/screens/UiWinGamePanel.h"
#include "uiframework/UiManager.h"

namespace {
using GameFlows::Main::MainManager;
using GameFlows::Main::UI::UiLoseGamePanel;
using GameFlows::Main::UI::UiMainPanel;
using GameFlows::Main::UI::UiPlayPanel;
using GameFlows::Main::UI::UiUnlockLevels;
using GameFlows::Main::UI::UiWinGamePanel;
using gameplay_test::LevelBot;
using MyManager::GameSetting::GameSettingData;
using MyManager::GameUI::UiManager;
using MyManager::GameUI::UiPanelAbstract;

// A new player's road from an empty data folder, through the real loading and main scenes, by
// taps on the window only: the home screen's Play, the board's tiles, whatever pop-up a win
// brings, the win screen's Next Level (once Home), and one lost level retried.
class MainRoadTest : public WorldTest {
  protected:
    static constexpr int kLevels = 12;
    static constexpr int kThemeUnlock = 4;
    static constexpr int kDailyChallengeUnlock = 8;
    static constexpr int kLostLevel = 5;
    static constexpr int kHomeAfterLevel = 7;
    // The longest a screen may take to answer, an interstitial's countdown included.
    static constexpr double kAnswerSeconds = 25;

    void SetUp() override {
        WorldTest::SetUp();
        platform::ads::LocalConsentStore::ResetRun();  // a first start: nobody has answered yet
        // As the remote configuration would write them.
        engine::PlayerPrefs::SetInt(UiUnlockLevels::kThemeUnlockIconLevel, kThemeUnlock - 1);
        engine::PlayerPrefs::SetInt(UiUnlockLevels::kThemeUnlockLevel, kThemeUnlock);
        engine::PlayerPrefs::SetInt(UiUnlockLevels::kDailyChallengeUnlockIconLevel,
                                    kDailyChallengeUnlock - 2);
        engine::PlayerPrefs::SetInt(UiUnlockLevels::kDailyChallengeUnlockLevel, kDailyChallengeUnlock);
        GameScenes::Register(*world);
        world->LoadScene(GameScenes::kLoadingIndex);
    }

    void TearDown() override {
        WorldTest::TearDown();
        platform::ads::LocalConsentStore::ResetRun();  // the dialog's answer holds for this run only
    }

    UiPanelAbstract* Top() const {
        UiManager* ui = UiManager::Instance();
        return ui ? ui->GetCurrentActivityPanel() : nullptr;
    }
    // Taps the middle of the shown button; false when the panel shows none of that name.
    bool Tap(UiPanelAbstract* panel, const std::string& button) {
        engine::GameObject* target = panel ? FindNamed(panel->gameObject(), button) : nullptr;
        if (!target || !target->activeInHierarchy()) return false;
        engine::ui::UiLayout::RefreshAll();
        const engine::Rect r = engine::ui::RectTransform::Of(*target)->CanvasRect();
        engine::InputSimulator::TapCanvas(*world, {r.x + r.w / 2, r.y + r.h / 2});
        return true;
    }
    // The button a player takes on each screen to go on playing.
    void TapOn(UiPanelAbstract* top, bool homeFromWin) {
        if (!top) return;
        if (dynamic_cast<UiMainPanel*>(top)) {
            if (Tap(top, "PlayBt")) ++playTaps;
        } else if (dynamic_cast<UiWinGamePanel*>(top)) {
            Tap(top, homeFromWin ? "BackBt" : "NextLevelBt");
        } else if (dynamic_cast<UiLoseGamePanel*>(top)) {
            Tap(top, "ReplayBt");
        } else if (top->GetUiPanelType() == MyManager::GameUI::UiPanelType::Popup) {
            // Whatever a win or the home screen brings up (chest, unlocks, rewards, the rating): take it
            // and go on.
            for (const char* name : {"CloseBt", "ClaimBt", "OkBt", "OpenChestBt", "LaterBt"})
                if (Tap(top, name)) break;
        }
    }
    // Taps on whatever is on top until `reached` holds; fails when a screen stops answering.
    void Drive(const std::function<bool()>& reached, const std::string& goal, bool homeFromWin = false) {
        double waited = 0;
        UiPanelAbstract* last = Top();
        while (!reached()) {
            UiPanelAbstract* top = Top();
            if (top != last) {
                waited = 0;  // the last tap was answered
                last = top;
            }
            ASSERT_LT(waited, kAnswerSeconds)
                << "on the way to " << goal << ", " << (top ? top->gameObject().name() : "no screen")
                << " stopped answering";
            TapOn(top, homeFromWin);
            Seconds(0.5);
            waited += 0.5;
        }
    }
    void DriveToLevel(int number, bool homeFromWin = false) {
        MainManager* main = MainManager::Instance();
        Drive(
            [&] {
                return main->IsPlaying() && main->LevelIndex() == number - 1 &&
                       dynamic_cast<UiPlayPanel*>(Top()) != nullptr;
            },
            "level " + std::to_string(number), homeFromWin);
        // The board settles before the first tap.
        Seconds(1);
    }
    LevelBot Bot() {
        MainManager* main = MainManager::Instance();
        LevelBot bot(*world, *main, *Gameplays::Zorvik::GameplayController::Instance(), *main->MainCamera(),
                     1.0 / 60.0);
        bot.SetTap([this](engine::Vec3 p) { engine::InputSimulator::TapWorld(*world, p); });
        return bot;
    }
    int playTaps = 0;
};

TEST_F(MainRoadTest, TwelveLevelsFromAnEmptyFolderByTapsOnly) {
    engine::LogCapture log;
    Seconds(6);
    MainManager* main = MainManager::Instance();
    ASSERT_TRUE(main && main->IsInitialized());
    ASSERT_TRUE(dynamic_cast<UiMainPanel*>(Top()));
    EXPECT_TRUE(log.Contains(Orvane::MonetSystem::AdsManager::kInitialized))
        << "the first start asks for consent and brings advertising up";

    bool lost = false;
    for (int number = 1; number <= kLevels; ++number) {
        SCOPED_TRACE("level " + std::to_string(number));
        DriveToLevel(number, number - 1 == kHomeAfterLevel);
        if (HasFatalFailure()) return;
        if (number == kLostLevel) {
            ASSERT_EQ(Bot().Lose(), LevelBot::Outcome::LostTray);
            Drive([&] { return dynamic_cast<UiLoseGamePanel*>(Top()) != nullptr; }, "the lose screen");
            DriveToLevel(number);
            if (HasFatalFailure()) return;
            lost = true;
        }
        // The bot is no perfect player: a level it loses is retried, as a player would.
        LevelBot::Outcome outcome = Bot().Play();
        for (int retry = 0; retry < 3 && outcome == LevelBot::Outcome::LostTray; ++retry) {
            Drive([&] { return dynamic_cast<UiLoseGamePanel*>(Top()) != nullptr; }, "the lose screen");
            DriveToLevel(number);
            if (HasFatalFailure()) return;
            outcome = Bot().Play();
        }
        ASSERT_EQ(outcome, LevelBot::Outcome::Won);
        Drive([&] { return dynamic_cast<UiWinGamePanel*>(Top()) != nullptr; }, "the win screen");
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(lost);
    EXPECT_GE(playTaps, 2) << "home once more after level " << kHomeAfterLevel;
    // The unlocks inside the road came and went.
    ASSERT_NE(ThemeData::Instance(), nullptr);
    EXPECT_TRUE(ThemeData::Instance()->isUnlock);
    ASSERT_NE(DailyChallengeData::Instance(), nullptr);
    EXPECT_TRUE(DailyChallengeData::Instance()->isUnlock);
    Seconds(3);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Exception, ""));
    EXPECT_FALSE(log.Contains(UiManager::kNullSwitch));
}

// A first start asks for consent (without a window the dialog answers by itself); after it the home
// screen's free coins play the local ad card to its end and pay.
TEST_F(MainRoadTest, TheFirstStartAsksForConsentThenTheFreeCoinsPlayTheAdCardAndPay) {
    engine::LogCapture log;
    Seconds(0.5);
    EXPECT_NE(world->Find(platform::ads::LocalConsentDialog::kObjectName), nullptr);
    Seconds(6);
    EXPECT_EQ(world->Find(platform::ads::LocalConsentDialog::kObjectName), nullptr);
    ASSERT_TRUE(log.Contains(Orvane::MonetSystem::AdsManager::kInitialized));
    auto* home = dynamic_cast<UiMainPanel*>(Top());
    ASSERT_NE(home, nullptr);
    auto* finance = FinanceManager::Instance();
    const int coins = finance->GetFinanceElement(FinanceType::Coin)->Value();

    ASSERT_TRUE(Tap(home, "MoreCoinBt"));
    Seconds(0.5);
    EXPECT_TRUE(log.Contains(Orvane::MonetSystem::AdsManager::kShowReward));
    EXPECT_FALSE(log.Contains(Orvane::MonetSystem::AdsManager::kNoInternetMessage));
    EXPECT_NE(world->Find(platform::ads::LocalAdCard::kObjectName), nullptr) << "the card is on screen";
    Seconds(20);
    EXPECT_EQ(finance->GetFinanceElement(FinanceType::Coin)->Value(), coins + UiMainPanel::kFreeCoinAmount);
    EXPECT_EQ(GameSettingData::Ads_RWFreeCoinCount(), 1);
}

}  // namespace
