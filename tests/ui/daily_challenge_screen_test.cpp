/*
 * Checks the daily challenge calendar in the main scene, with the device clock held at a chosen
 * day. The fixture takes that day as template arguments, sets the first month, lets subclasses
 * hand in content before start-up, and then unlocks the feature. Tests tap days, arrows and tabs,
 * then compare the panel with the manager's state and with the month file read back from disk. Day
 * records are indexed from zero, so the 10th is entry 9. One plain test covers the grid arithmetic
 * without a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/ContentAsset.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/data/DataUtilities.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "support/DeviceClock.h"
#include "ui/ScreensFixture.h"
#include "ui/features/dailychallenge/UiDailyChallengePanel.h"
#include "ui/popups/UiPopupDailyChallangeRewardedPanel.h"

namespace screens_test {
namespace {

using GameFlows::Main::UI::DailyChallenge::UiDailyChallengePanel;
using GameFlows::Main::UI::DailyChallenge::UiDayInMonthScr;
using MyManager::DateTime;
using MyManager::DataSystem::DataUtilities;

DateTime D(int y, int m, int d) {
    return DateTime::FromParts(y, m, d);
}

// The main scene on a device clock at noon of `Today` with the shipped month content (July 2026
// onwards), the player past the unlock level.
template <int Year, int Month, int Day>
class DailyScreenTestAt : public ScreensTest {
  protected:
    // The order matters: the first month and any replacement content must be in place before
    // StartUp, which starts the content loading. The date is written day first, so 01/07/2026 is 1
    // July, the month at which the back arrow stops.
    void SetUp() override {
        ScreensTest::SetUp();
        daily = DailyChallengeManager::Instance();
        daily->startDateTimeStr = "01/07/2026";
        panel = ui->GetPanel<UiDailyChallengePanel>();
        ASSERT_NE(panel, nullptr);
        BeforeStartUp();
        StartUp();
        GameSettingData::SetGame_PlayLevel(60);
        DailyChallengeData::Instance()->isUnlock = true;
        // Home is opened again once the level and the unlock flag are set, so that it is shown
        // with both in place.
        ui->OpenPanel(homePanel);
        Settle();  // the month content arrives one file a frame
    }
    virtual void BeforeStartUp() {}
    void OpenCalendar() {
        Tap(homePanel, "DailyChallengeBt");
        Settle();
        ASSERT_EQ(Top(), panel);
    }
    // Hidden cells are skipped because the 35 cells are reused from month to month and an unused
    // one could still carry a date. A day outside the month on show gives null.
    UiDayInMonthScr* CellOf(DateTime date) {
        for (auto& c : panel->uiDayInMonthScrs)
            if (c && c->gameObject().activeSelf() && c->date == date) return c.Get();
        return nullptr;
    }
    void TapDay(DateTime date) {
        UiDayInMonthScr* cell = CellOf(date);
        ASSERT_NE(cell, nullptr) << date.ToString();
        // The tap finds the cell by its object name, so the names of the cells in the panel have
        // to differ.
        Tap(panel, cell->gameObject().name());
        Settle(0.3);
    }
    // Reads the month's file rather than the manager's memory, so a passing check proves that the
    // change was written. A load that does not complete gives null.
    static std::unique_ptr<MonthData> Saved(DateTime month) {
        auto result = DataUtilities::LoadData<MonthData>(DailyChallengeManager::GetFileName(month));
        return result.IsCompleted() ? result.TakeData() : nullptr;
    }
    // Asks for the whole parent chain: a node that is switched on inside a hidden tab counts as
    // not shown. A null reference counts as hidden too.
    static bool Shown(const engine::Ref<engine::GameObject>& node) {
        return node && node->activeInHierarchy();
    }
    // Gives an empty string once the toast is gone, because its label may still hold the last
    // message.
    std::string Toast() const { return sceneUi.toast->IsShowing() ? sceneUi.toast->mess_TMP->text : ""; }

    // As a member, the clock is in place before SetUp runs, so everything started there already
    // sees the chosen day.
    DeviceClock clock{DateTime::FromParts(Year, Month, Day, 12, 0, 0)};
    DailyChallengeManager* daily = nullptr;
    UiDailyChallengePanel* panel = nullptr;
};

// 10 September 2026, a Thursday; the month begins on a Tuesday.
using DailyScreenTest = DailyScreenTestAt<2026, 9, 10>;

// September's content replaced by an asset that arrives before the shipped one: its 10th day is
// not a playable level (two tiles).
class DailyScreenBadLevelTest : public DailyScreenTest {
  protected:
    void BeforeStartUp() override {
        engine::ContentAsset bad;
        bad.address = "bad";
        // Nine empty entries put the level at index 9, the 10th, which is this fixture's today.
        // The date names the 2nd instead of the 1st, which lets the test tell this asset by its
        // date; only its month decides where it belongs.
        bad.text = R"({"dateTimeStr": "02/09/2026", "monthlyPrizeInfos": [],
            "textAssets": ["", "", "", "", "", "", "", "", "", "{\"Layers\": [[[1,1]]], \"UniqueTiles\": 1}"]})";
        daily->OnLoadAssets(bad);
    }
};
// January 2030: past the last month of content.
using DailyScreenNoContentTest = DailyScreenTestAt<2030, 1, 15>;

}  // namespace

// The grid has five rows of seven and weekday 0 is Sunday. A month of 31 days that begins on a
// Saturday needs 6 + 31 = 37 cells, so its last two days wrap round to the empty cells at the
// front.
TEST(DailyCalendarGrid, CellsShowTheMonthFromItsWeekdayAndWrapTheOverflow) {
    struct Case {
        int firstWeekday, days;
        std::vector<std::optional<int>> expected;  // cells 0..34
    };
    // Both lists begin with 35 empty values, and an empty value means a cell without a day.
    std::vector<std::optional<int>> saturday31(35), sunday28(35);
    // Counting on from cell 6, day 30 would fall on cell 35 and day 31 on cell 36; less 35, these
    // are cells 0 and 1.
    saturday31[0] = 30;
    saturday31[1] = 31;
    // Cell 6 holds day 1 and cell 34 holds day 29.
    for (int c = 6; c < 35; ++c)
        saturday31[static_cast<size_t>(c)] = c - 5;
    // Twenty-eight days from a Sunday fill exactly four rows, so cells 28 to 34 stay empty and
    // nothing wraps.
    for (int c = 0; c < 28; ++c)
        sunday28[static_cast<size_t>(c)] = c + 1;
    const Case cases[] = {{6, 31, saturday31}, {0, 28, sunday28}};
    for (const Case& c : cases)
        for (int cell = 0; cell < 35; ++cell)
            EXPECT_EQ(UiDailyChallengePanel::DayOfCell(cell, 35, c.firstWeekday, c.days),
                      c.expected[static_cast<size_t>(cell)])
                << "weekday " << c.firstWeekday << " cell " << cell;
    EXPECT_EQ(UiDailyChallengePanel::MonthYearText(D(2026, 9, 1)), "Sep 2026");
    EXPECT_EQ(UiDailyChallengePanel::MonthDayText(D(2026, 9, 5)), "Sep 05");
}

TEST_F(DailyScreenTest, TheDailyButtonOpensThisMonthWithTodaySelected) {
    OpenCalendar();
    EXPECT_EQ(panel->titleTMP->text, "Sep 2026");
    EXPECT_EQ(daily->SelectedDateTime(), D(2026, 9, 10));
    EXPECT_TRUE(Shown(panel->challengeObj));
    EXPECT_FALSE(Shown(panel->dataErrorObj));
    EXPECT_FALSE(Shown(panel->dlcObj));
    EXPECT_TRUE(Shown(panel->monthlyPrizesObj));
    EXPECT_EQ(panel->playTMP->text, "Play Sep 10");
    EXPECT_FALSE(Shown(panel->playAdObj)) << "today never needs an ad";

    // Tuesday the 1st sits in cell 2; thirty days fill cells 2 to 31.
    const auto& cells = panel->uiDayInMonthScrs;
    ASSERT_EQ(cells.size(), 35u);
    EXPECT_FALSE(cells[1]->gameObject().activeSelf());
    EXPECT_EQ(cells[2]->date, D(2026, 9, 1));
    EXPECT_EQ(cells[31]->date, D(2026, 9, 30));
    EXPECT_FALSE(cells[32]->gameObject().activeSelf());
    UiDayInMonthScr* today = CellOf(D(2026, 9, 10));
    EXPECT_TRUE(today->iconImg->gameObject().activeSelf());
    EXPECT_EQ(today->dayTMP->color, panel->uiDay_SelectedColor);
    EXPECT_FALSE(CellOf(D(2026, 9, 11))->bt->interactable) << "tomorrow";
    EXPECT_EQ(CellOf(D(2026, 9, 11))->dayTMP->color, panel->uiDay_DisableColor);
    EXPECT_TRUE(CellOf(D(2026, 9, 9))->bt->interactable);
    EXPECT_FALSE(CellOf(D(2026, 9, 9))->iconImg->gameObject().activeSelf());

    // Prize markers stand at their share of the month's days on the 778-wide slider.
    auto* first = panel->uiMonthlyPrizeScrs.at(0).Get();
    // The first prize needs 5 wins and September has 30 days, so its marker stands at 5 * 778 /
    // 30, about 129.67.
    EXPECT_NEAR(first->rectTransform->anchoredPosition().x, 5 * 778.0f / 30, 0.01f);
    EXPECT_EQ(first->requestTMP->text, "5\nWins");
    EXPECT_FALSE(first->redNoteObj->activeSelf());
}

TEST_F(DailyScreenTest, WinningTodayMarksItWonAndRaisesTheTrophyBar) {
    OpenCalendar();
    // The slider counts wins, not a fraction: it goes from 0 to 1 after a single win.
    EXPECT_FLOAT_EQ(panel->monthlyPrizesSlider->value(), 0);
    Tap(panel, "PlayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    EXPECT_EQ(main->GameplayType(), Type::DailyChallenged);
    EXPECT_EQ(main->DailyChallengeDate(), DailyChallengeManager::ToDate(D(2026, 9, 10)));
    // Read while the level is still running, so the play count does not depend on the level being
    // finished.
    EXPECT_EQ(Saved(D(2026, 9, 1))->dayDatas[9].playCount, 1) << "the start is saved at once";

    controller->WinGame();
    Settle(3);
    ASSERT_EQ(Top(), winPanel);
    // After a daily level the win screen offers the way back to the calendar, which must then show
    // the new result without being reopened from home.
    Tap(winPanel, "DailyChallengeBt");
    Settle();
    ASSERT_EQ(Top(), panel);
    EXPECT_EQ(Saved(D(2026, 9, 1))->dayDatas[9].dayStatus, DayStatus::Success);
    EXPECT_EQ(Saved(D(2026, 9, 1))->dayDatas[9].winCount, 1);
    EXPECT_EQ(daily->CurrentMonthWinsCount(), 1);
    EXPECT_FLOAT_EQ(panel->monthlyPrizesSlider->value(), 1);
    UiDayInMonthScr* today = CellOf(D(2026, 9, 10));
    EXPECT_TRUE(today->tickIconObj->activeSelf());
    EXPECT_EQ(today->dayTMP->color, panel->uiDay_CompletedColor);
    EXPECT_EQ(today->iconImg->sprite, panel->uiDay_CompletedSpr);
}

TEST_F(DailyScreenTest, ALostPastDayIsReplayedOnlyAfterAnAd) {
    OpenCalendar();
    TapDay(D(2026, 9, 7));
    EXPECT_EQ(daily->SelectedDateTime(), D(2026, 9, 7));
    EXPECT_EQ(panel->playTMP->text, "Play Sep 07");
    EXPECT_FALSE(Shown(panel->playAdObj)) << "an unplayed past day is free";
    Tap(panel, "PlayBt");
    Settle();
    ASSERT_EQ(Top(), playPanel);
    controller->LoseGame(MyManager::Gameplay::LoseReason::NoSpace);
    Settle(2);
    ASSERT_EQ(Top(), losePanel);
    Tap(losePanel, "BackBt");
    Settle();
    ASSERT_EQ(Top(), panel) << "a daily level leads back to the calendar";
    // The loss must be on disk, since it is what turns the 7th from a free day into one that asks
    // for an ad.
    EXPECT_EQ(Saved(D(2026, 9, 1))->dayDatas[6].dayStatus, DayStatus::Fail);

    TapDay(D(2026, 9, 7));
    EXPECT_TRUE(panel->RequireAds());
    EXPECT_TRUE(Shown(panel->playAdObj));
    // No ad to show here: nothing starts and nothing is counted.
    Tap(panel, "PlayBt");
    Settle();
    EXPECT_EQ(Top(), panel);
    EXPECT_EQ(Saved(D(2026, 9, 1))->dayDatas[6].adsCount, 0);
    // A watched ad replays the day and is counted on it.
    panel->OnAdsRewarded_Replay(D(2026, 9, 7));
    Settle();
    EXPECT_EQ(Top(), playPanel);
    EXPECT_EQ(main->DailyChallengeDate(), DailyChallengeManager::ToDate(D(2026, 9, 7)));
    EXPECT_EQ(Saved(D(2026, 9, 1))->dayDatas[6].adsCount, 1);
    // The lost attempt and this replay make two; the tap that found no ad added none.
    EXPECT_EQ(Saved(D(2026, 9, 1))->dayDatas[6].playCount, 2);
}

// Today and won days are free under each setting tried here. With 0, a lost past day asks every
// time, even with 3 ads already counted, and an unplayed one is free. With 1, an unplayed or lost
// past day asks until one ad is counted. With 2, the count does not matter: the 6th, lost with one
// ad counted, is free under 1 and asks under 2.
TEST_F(DailyScreenTest, TheReplayRuleFollowsTheAllowAdsPreference) {
    OpenCalendar();
    struct Case {
        int allow;
        DateTime day;
        DayStatus status;
        int ads;
        bool needsAd;
    };
    const Case cases[] = {
        {0, D(2026, 9, 10), DayStatus::Fail, 0, false},    // today
        {0, D(2026, 9, 3), DayStatus::Success, 0, false},  // won
        {0, D(2026, 9, 4), DayStatus::Open, 0, false},     // unplayed
        {0, D(2026, 9, 5), DayStatus::Fail, 3, true},      // every replay of a lost day
        {1, D(2026, 9, 4), DayStatus::Open, 0, true},      // one ad first
        {1, D(2026, 9, 5), DayStatus::Fail, 0, true},
        {1, D(2026, 9, 6), DayStatus::Fail, 1, false},  // then free
        {1, D(2026, 9, 3), DayStatus::Success, 0, false},
        {2, D(2026, 9, 4), DayStatus::Open, 0, true},  // any other value: every past day
        {2, D(2026, 9, 6), DayStatus::Fail, 1, true},
    };
    for (const Case& c : cases) {
        engine::PlayerPrefs::SetInt(UiDailyChallengePanel::kAllowAdsPrevDaysKey, c.allow);
        // The pointer leads to the manager's own record, so these edits are what the panel reads.
        // They come before the tap because selecting the day is what refreshes the ad mark.
        DayData* day = daily->GetDayData(c.day);
        day->dayStatus = c.status;
        day->adsCount = c.ads;
        TapDay(c.day);
        EXPECT_EQ(panel->RequireAds(), c.needsAd) << c.allow << " " << c.day.ToString();
        EXPECT_EQ(Shown(panel->playAdObj), c.needsAd) << c.allow << " " << c.day.ToString();
    }
}

TEST_F(DailyScreenTest, AReachedTrophyPaysOnceAndIsSavedWithThePrize) {
    // The wins are given straight to the manager without playing. Five of them meet the first
    // prize exactly and leave the second, at 10, out of reach.
    for (int d = 1; d <= 5; ++d)
        daily->WinGame(D(2026, 9, d));
    OpenCalendar();
    auto* first = panel->uiMonthlyPrizeScrs.at(0).Get();
    auto* second = panel->uiMonthlyPrizeScrs.at(1).Get();
    EXPECT_TRUE(first->redNoteObj->activeSelf());
    EXPECT_FALSE(second->redNoteObj->activeSelf());
    const int undo = GameCoreData::Instance()->UndoAmount();

    Tap(panel, "Prize 2");  // 10 wins needed: nothing
    Settle(0.3);
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), undo);

    Tap(panel, "Prize 1");
    Settle();
    auto* popup = ui->GetPanel<UiPopupDailyChallangeRewardedPanel>();
    EXPECT_EQ(Top(), popup);
    ASSERT_EQ(popup->uiRewardedItems.size(), 2u);
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), undo + 1);
    // The trophy's flag and the granted Undo are read from two different saves. Both must be
    // written by the time the pop-up shows: a flag alone would lose the prize, and a prize alone
    // could be collected again.
    EXPECT_TRUE(Saved(D(2026, 9, 1))->cupDatas[0].isRewarded);
    auto core = DataUtilities::LoadData<GameCoreData>(GameCoreDataManager::fileName);
    ASSERT_TRUE(core.IsCompleted());
    EXPECT_EQ(core.TakeData()->UndoAmount(), undo + 1) << "the prize is saved with the trophy";

    Tap(popup, "ClaimBt");
    Settle();
    ASSERT_EQ(Top(), panel);
    EXPECT_FALSE(first->redNoteObj->activeSelf());
    // The marker can still be tapped after it has paid, so the refusal has to come from the saved
    // flag. The panel staying on top shows that no pop-up opened.
    Tap(panel, "Prize 1");
    Settle();
    EXPECT_EQ(Top(), panel);
    EXPECT_EQ(GameCoreData::Instance()->UndoAmount(), undo + 1) << "collected once only";
}

TEST_F(DailyScreenTest, MonthArrowsStayBetweenTheFirstMonthAndNow) {
    OpenCalendar();
    Tap(panel, "NextMonthBt");
    // The text is read 0.4 seconds after the tap, while the toast is still up.
    Seconds(0.4);
    EXPECT_EQ(Toast(), UiDailyChallengePanel::kMonthUnavailableToast);
    EXPECT_EQ(panel->titleTMP->text, "Sep 2026");

    Tap(panel, "PrevMonthBt");
    Settle(0.3);
    EXPECT_EQ(panel->titleTMP->text, "Aug 2026");
    EXPECT_EQ(daily->SelectedDateTime(), D(2026, 8, 31)) << "a past month selects its last day";
    EXPECT_EQ(panel->playTMP->text, "Play Aug 31");
    Tap(panel, "PrevMonthBt");
    Settle(0.3);
    EXPECT_EQ(panel->titleTMP->text, "Jul 2026");
    // Without this wait, the check below could pass on the toast left from the first refusal.
    Settle(3);  // the toast has gone
    Tap(panel, "PrevMonthBt");
    Seconds(0.4);
    EXPECT_EQ(Toast(), UiDailyChallengePanel::kMonthUnavailableToast);
    EXPECT_EQ(panel->titleTMP->text, "Jul 2026");
}

TEST_F(DailyScreenTest, TheTrophiesTabListsEveryMonthBackToTheFirst) {
    daily->WinGame(D(2026, 9, 2));
    OpenCalendar();
    Tap(panel, "TrophiesBt");
    Settle(0.3);
    EXPECT_TRUE(Shown(panel->trophiesPanel));
    EXPECT_FALSE(Shown(panel->puzzlesPanel));
    EXPECT_FALSE(panel->trophiesBt->interactable);
    // Only active rows are counted, since the list may hold hidden ones. September, August and
    // July make three, with the newest first.
    int rows = 0;
    for (auto& row : panel->uiTrophyMonthScrs)
        rows += row->gameObject().activeSelf();
    ASSERT_EQ(rows, 3);
    EXPECT_EQ(panel->uiTrophyMonthScrs[0]->monthTMP->text, "Sep 2026");
    EXPECT_EQ(panel->uiTrophyMonthScrs[2]->monthTMP->text, "Jul 2026");
    EXPECT_EQ(panel->uiTrophyMonthScrs[0]->uiTrophyMonthPrizeScrs.size(), 5u);
    Tap(panel, "PuzzlesBt");
    Settle(0.3);
    EXPECT_TRUE(Shown(panel->puzzlesPanel));
}

TEST_F(DailyScreenBadLevelTest, ADayLevelTheParserRefusesIsUnavailable) {
    OpenCalendar();
    EXPECT_EQ(daily->GetMonthChallengeAsset(D(2026, 9, 1))->dateTimeStr, "02/09/2026")
        << "the first asset wins";
    // Capturing starts after the calendar has opened, so the message must come from the tap on
    // Play and not from loading the content.
    engine::LogCapture log;
    Tap(panel, "PlayBt");
    Seconds(0.4);
    EXPECT_EQ(Top(), panel);
    EXPECT_EQ(Toast(), UiDailyChallengePanel::kLevelUnavailableToast);
    EXPECT_TRUE(log.Contains(DailyChallengeManager::kLogDayRefused));
}

TEST_F(DailyScreenNoContentTest, AMonthWithoutContentShowsTheDownloadState) {
    OpenCalendar();
    EXPECT_EQ(panel->titleTMP->text, "Jan 2030");
    EXPECT_TRUE(Shown(panel->dlcObj));
    EXPECT_FALSE(Shown(panel->playObj));
    EXPECT_FALSE(Shown(panel->monthlyPrizesObj));
    EXPECT_EQ(panel->dlcProgressTMP->text, panel->dlcProgress_Failed_SE);
    EXPECT_EQ(panel->dlcContentTMP->text, panel->dlcContent_Make_SE);
    EXPECT_TRUE(Shown(panel->dlcReconnectBtObj));

    // Reconnect loads again: the progress shows while it runs, then the same failed state.
    Tap(panel, "ReconnectBt");
    // Three frames in, the load is still running: the text asks the player to wait, the percentage
    // shows and the button is hidden so that a second load cannot be started.
    Frames(3);
    EXPECT_EQ(panel->dlcContentTMP->text, panel->dlcContent_Please_SE);
    EXPECT_FALSE(Shown(panel->dlcReconnectBtObj));
    EXPECT_NE(panel->dlcProgressTMP->text.find('%'), std::string::npos);
    // The load ends without content again, and the button must come back or the player could not
    // retry.
    Settle();
    EXPECT_EQ(panel->dlcProgressTMP->text, panel->dlcProgress_Failed_SE);
    EXPECT_TRUE(Shown(panel->dlcReconnectBtObj));

    // The month before has content.
    Tap(panel, "PrevMonthBt");
    Settle(0.3);
    EXPECT_EQ(panel->titleTMP->text, "Dec 2029");
    EXPECT_TRUE(Shown(panel->playObj));
}

}  // namespace screens_test
