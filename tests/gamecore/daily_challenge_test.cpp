/*
 * Tests the daily challenge calendar: date parsing, month records on disk, day results, trophies
 * and the month assets that supply levels. The fixture replaces the device clock, the assets
 * folder and the level check, so a test can choose today's date and the content that exists. Start
 * builds the managers, sets the start date and runs the core start-up; anything that start-up
 * should find, such as another clock time, damaged records or asset files, is put in place before
 * it. Results are checked both on the live manager and by reading the saved record back from disk.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "GameCoreTestScene.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/data/DataUtilities.h"
#include "gamecore/dailychallenge/DailyChallengeManager.h"
#include "support/DeviceClock.h"

using MyManager::DateTime;
using MyManager::DataSystem::DataUtilities;

namespace {

// Gives midnight at the start of the day, which matters where a test compares against a time of
// day.
DateTime D(int y, int m, int d) {
    return DateTime::FromParts(y, m, d);
}

// A month asset text: the date, one prize a win count, and the given level texts.
std::string MonthAsset(const std::string& date, const std::vector<int>& wins,
                       const std::vector<std::string>& levels) {
    // A level goes in as a string and not as nested JSON, so a broken level text leaves the month
    // asset itself readable.
    nlohmann::json asset = {
        {"dateTimeStr", date}, {"monthlyPrizeInfos", nlohmann::json::array()}, {"textAssets", levels}};
    for (int w : wins)
        asset["monthlyPrizeInfos"].push_back(
            {{"name", "Cup"},
             {"winRequest", w},
             {"rewardPackageInfo", {{"rewardedInfos", {{{"itemType", "Coin"}, {"amount", 50}}}}}}});
    return asset.dump();
}

// The player's progress with the daily-challenge manager on a clock at 10 March 2026, noon, and a
// scratch assets folder whose catalogue serves data/daily/ under the month label.
class DailyChallengeTest : public GameCoreTest {
  protected:
    // The base set-up comes first because the scratch folder lies under its data folder. The clock
    // is replaced here, before Start, so the manager sees the chosen day from its first look at
    // the time.
    void SetUp() override {
        GameCoreTest::SetUp();
        clock = std::make_unique<DeviceClock>(DateTime::FromParts(2026, 3, 10, 12, 0, 0));
        // Kept so that TearDown can put back this process-wide setting for the tests that follow.
        previousAssets = engine::Resources::AssetsDir();
        assets = dataDir + "/assets";
        Write("data/content_catalog.json",
              R"({"entries": [], "folders": [{"path": "data/daily", "labels": ["Daily Challenge"]}]})");
        // The scratch folder replaces the whole assets folder, so the inventory text has to be
        // brought along. The Write above has already created the data directory, without which
        // copy_file would fail.
        std::filesystem::copy_file(previousAssets + "/data/inventory.json", assets + "/data/inventory.json");
        engine::Resources::SetAssetsDir(assets);
        engine::Content::Reset();
        DailyChallengeManager::SetLevelCheck([](const std::string& text) -> std::optional<std::string> {
            if (text.find("bad") != std::string::npos) return std::string("not a level");
            return std::nullopt;
        });
    }
    void TearDown() override {
        // The level check, content and assets folder are static state, so they are undone here.
        // The clock goes last, which keeps the chosen time in force while the base class tears its
        // world down.
        DailyChallengeManager::SetLevelCheck(nullptr);
        engine::Content::Reset();
        engine::Resources::SetAssetsDir(previousAssets);
        GameCoreTest::TearDown();
        clock.reset();
    }
    void Write(const std::string& relative, const std::string& text) {
        // An output stream does not create directories, so a missing parent would make the write
        // fail silently.
        std::filesystem::create_directories(std::filesystem::path(assets + "/" + relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // Write returns.
        std::ofstream(assets + "/" + relative, std::ios::binary) << text;
    }
    // The core start-up with the manager's editor value.
    void Start(const std::string& startDate = "01/01/2026") {
        BuildManagers();
        daily = DailyChallengeManager::Instance();
        // Set after the component exists but before the first frame and the late start, as a value
        // from the editor would be.
        daily->startDateTimeStr = startDate;
        Frames(1);
        LoadRecord();
        coreManager->LateStart();
    }
    // A month record as saved on disk now.
    static std::unique_ptr<MonthData> Saved(DateTime month) {
        auto result = DataUtilities::LoadData<MonthData>(DailyChallengeManager::GetFileName(month));
        // A failed load gives null, so callers that dereference the result also rely on the file
        // being there.
        return result.IsCompleted() ? result.TakeData() : nullptr;
    }
    static bool FileExists(DateTime month) {
        // Flushing first lets pending writes reach the disk, so a missing file means that nothing
        // was saved.
        DataUtilities::Flush();
        return std::filesystem::exists(DataUtilities::folder() + DailyChallengeManager::GetFileName(month) +
                                       DataUtilities::fileExtension);
    }
    static void RemoveFile(DateTime month) {
        // Without the flush a write still pending could bring the file back after its removal.
        // Removing a file that does not exist is no error.
        DataUtilities::Flush();
        std::filesystem::remove(DataUtilities::folder() + DailyChallengeManager::GetFileName(month) +
                                DataUtilities::fileExtension);
    }

    std::unique_ptr<DeviceClock> clock;
    std::string assets, previousAssets;
    DailyChallengeManager* daily = nullptr;
};

}  // namespace

TEST(DailyChallengeDates, RecordNamesAndDateTexts) {
    EXPECT_EQ(DailyChallengeManager::GetFileName(D(2024, 3, 17)), "DailyChallengeData_MonthData_2024-03");
    EXPECT_EQ(DailyChallengeManager::GetFileName(D(2031, 12, 1)), "DailyChallengeData_MonthData_2031-12");

    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    // Slashed dates are read day first and dashed ones year first. The whole text has to match, so
    // one trailing letter or an hour of 25 refuses it.
    const Case cases[] = {
        {"05/03/2026", D(2026, 3, 5)},  // day before month
        {"5/3/2026", D(2026, 3, 5)},
        {"29/02/2028 14:30", DateTime::FromParts(2028, 2, 29, 14, 30, 0)},
        {"01/07/2026 00:00:09", DateTime::FromParts(2026, 7, 1, 0, 0, 9)},
        {"2026-03-05", D(2026, 3, 5)},
        {"2026-03-05T08:00:00", DateTime::FromParts(2026, 3, 5, 8, 0, 0)},
        {"29/02/2027", std::nullopt},  // not a leap year
        {"03/13/2026", std::nullopt},  // month before day is not read
        {"05/03/2026 25:00", std::nullopt},
        {"05/03/2026x", std::nullopt},
        {"", std::nullopt},
        {"March 2026", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyChallengeManager::ParseDate(c.text), c.expected) << c.text;

    EXPECT_EQ(DailyChallengeManager::AddMonths(D(2026, 12, 1), 1), D(2027, 1, 1));
    EXPECT_EQ(DailyChallengeManager::AddMonths(D(2027, 1, 1), -1), D(2026, 12, 1));
    // February has no 31st, so the day is cut to the month's last, which is 29 in 2028.
    EXPECT_EQ(DailyChallengeManager::AddMonths(D(2028, 3, 31), -1), D(2028, 2, 29));
    EXPECT_EQ(DailyChallengeManager::MonthKey(D(2027, 4, 30)), "2027-04");
}

TEST_F(DailyChallengeTest, AFirstStartWritesTodaysMonthWithItsBackupAndSelectsToday) {
    Start();
    ASSERT_EQ(DailyChallengeManager::Now().Date(), D(2026, 3, 10));
    MonthData* month = daily->CurrentMonthData();
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month, MonthData::Instance());
    EXPECT_EQ(daily->CurrentMonthDateTime(), D(2026, 3, 1));
    // The record carries the first of its month, not the day on which it was created.
    EXPECT_EQ(month->dateTimeTicks, D(2026, 3, 1).Ticks());
    EXPECT_EQ(month->dayDatas.size(), 31u);
    EXPECT_EQ(month->cupDatas.size(), 5u);
    EXPECT_EQ(daily->SelectedDateTime(), D(2026, 3, 10));
    EXPECT_TRUE(FileExists(D(2026, 3, 1)));
    // The backup lives in the player preferences under the record's name plus ".backup", apart
    // from the file.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("DailyChallengeData_MonthData_2026-03.backup"));
    EXPECT_TRUE(daily->IsInitialized());
}

TEST_F(DailyChallengeTest, MonthsAreClampedBetweenTheFirstMonthAndNow) {
    Start("15/01/2026 09:00");  // normalised to the first of its month
    EXPECT_EQ(daily->StartMonthDateTime(), D(2026, 1, 1));
    struct Case {
        DateTime asked, month, selected;
    };
    // A request is first clamped to a month from January to March 2026. The selected day is then
    // today in the current month and the last day in a past one, whatever day was asked for.
    const Case cases[] = {
        {D(2026, 7, 4), D(2026, 3, 1), D(2026, 3, 10)},   // a future month: the current one
        {D(2025, 6, 1), D(2026, 1, 1), D(2026, 1, 31)},   // before the first month: the first
        {D(2026, 2, 14), D(2026, 2, 1), D(2026, 2, 28)},  // a past month: its last day
        {D(2026, 3, 31), D(2026, 3, 1), D(2026, 3, 10)},  // later this month: today
        {D(2026, 1, 1), D(2026, 1, 1), D(2026, 1, 31)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daily->GetMonthDateTime(c.asked), c.month) << c.asked.ToString();
        // GetMonthDateTime only answers which month would be used; this call also makes that month
        // current and moves the selection.
        daily->GetMonthData(c.asked);
        EXPECT_EQ(daily->CurrentMonthDateTime(), c.month) << c.asked.ToString();
        EXPECT_EQ(daily->SelectedDateTime(), c.selected) << c.asked.ToString();
    }

    struct Available {
        DateTime date;
        bool available;
    };
    // The range starts at the first of the start month, so 1 January counts although the start
    // date is the 15th. The upper end is the exact time: with the clock at 12:00:00, midnight on
    // the 10th passes and 12:00:01 does not.
    const Available days[] = {{D(2025, 12, 31), false},
                              {D(2026, 1, 1), true},
                              {D(2026, 3, 10), true},
                              {DateTime::FromParts(2026, 3, 10, 12, 0, 1), false},
                              {D(2026, 3, 11), false}};
    for (const Available& a : days)
        EXPECT_EQ(daily->IsChallengeAvailable(a.date), a.available) << a.date.ToString();
}

TEST_F(DailyChallengeTest, DaysFollowTheNewDateAcrossMidnightAndAMonthEnd) {
    clock->Set(DateTime::FromParts(2026, 3, 31, 23, 59, 0));
    Start();
    EXPECT_EQ(daily->SelectedDateTime(), D(2026, 3, 31));
    EXPECT_FALSE(daily->IsChallengeAvailable(D(2026, 4, 1)));
    clock->AddHours(1);  // 1 April, 00:59
    // Availability follows the clock without a reload of the month; the current month changes with
    // the GetMonthData call below.
    EXPECT_TRUE(daily->IsChallengeAvailable(D(2026, 4, 1)));
    daily->GetMonthData(DailyChallengeManager::Now());
    EXPECT_EQ(daily->CurrentMonthDateTime(), D(2026, 4, 1));
    EXPECT_EQ(daily->CurrentMonthData()->dayDatas.size(), 30u);
    EXPECT_EQ(daily->SelectedDateTime(), D(2026, 4, 1));
}

TEST_F(DailyChallengeTest, FebruaryHasTwentyNineDaysInALeapYear) {
    // Early March makes February 2028 a past month, so asking for it selects its last day.
    clock->Set(DateTime::FromParts(2028, 3, 2, 8, 0, 0));
    Start();
    EXPECT_EQ(daily->GetMonthData(D(2028, 2, 10))->dayDatas.size(), 29u);
    EXPECT_EQ(daily->SelectedDateTime(), D(2028, 2, 29));
    EXPECT_EQ(daily->GetMonthDataTmp(D(2027, 2, 1))->dayDatas.size(), 28u);
    // The year 2100 lies far outside the playable months, so the 28 days also show that
    // GetMonthDataTmp does not clamp its date as GetMonthData does.
    EXPECT_EQ(daily->GetMonthDataTmp(D(2100, 2, 1))->dayDatas.size(), 28u);  // a century, not a leap year
    // The year 2000 is divisible by 400, which makes it a leap year after all.
    EXPECT_EQ(daily->GetMonthDataTmp(D(2000, 2, 1))->dayDatas.size(), 29u);
}

TEST_F(DailyChallengeTest, WinsAndLossesMoveADayOnlyForwardAndAreSaved) {
    Start();
    struct Step {
        const char* what;
        bool win;
        DayStatus from, to;
        int winCount;
        bool saved;
    };
    // The steps form a chain on one day: each starts from the status the one before it left, so
    // their order matters. Fail can still become Success, but Success stays, and a repeated win
    // does not raise the win count.
    const Step steps[] = {
        {"lose an open day", false, DayStatus::Open, DayStatus::Fail, 0, true},
        {"lose a failed day", false, DayStatus::Fail, DayStatus::Fail, 0, false},
        {"win a failed day", true, DayStatus::Fail, DayStatus::Success, 1, true},
        {"win a won day", true, DayStatus::Success, DayStatus::Success, 1, false},
        {"lose a won day", false, DayStatus::Success, DayStatus::Success, 1, false},
    };
    const DateTime day = D(2026, 3, 8);
    for (const Step& s : steps) {
        ASSERT_EQ(daily->GetDayData(day)->dayStatus, s.from) << s.what;
        // With the file removed, its return after the step proves a save, and its absence proves
        // that the step wrote nothing.
        RemoveFile(D(2026, 3, 1));
        if (s.win)
            daily->WinGame(day);
        else
            daily->LoseGame(day);
        EXPECT_EQ(daily->GetDayData(day)->dayStatus, s.to) << s.what;
        EXPECT_EQ(daily->GetDayData(day)->winCount, s.winCount) << s.what;
        EXPECT_EQ(FileExists(D(2026, 3, 1)), s.saved) << s.what;
        if (s.saved) {
            // Days are stored from index 0, so 8 March is entry 7.
            EXPECT_EQ(Saved(D(2026, 3, 1))->dayDatas[7].dayStatus, s.to) << s.what;
        }
    }
    // The day was won twice but counts once, because the total is of won days.
    EXPECT_EQ(daily->CurrentMonthWinsCount(), 1);

    // Switching months saves the month that was current.
    daily->WinGame(D(2026, 3, 9));
    daily->GetMonthData(D(2026, 2, 3));
    EXPECT_EQ(Saved(D(2026, 3, 1))->dayDatas[8].dayStatus, DayStatus::Success);
    // The count belongs to the current month, and February has no won day.
    EXPECT_EQ(daily->CurrentMonthWinsCount(), 0);
    daily->GetMonthData(D(2026, 3, 3));
    // Both wins, on the 8th and the 9th, come back when March is made current again.
    EXPECT_EQ(daily->CurrentMonthWinsCount(), 2);

    // A date outside the current month changes nothing.
    engine::LogCapture log;
    // March is current here, so a February date has no day to change and is logged instead.
    daily->WinGame(D(2026, 2, 3));
    EXPECT_TRUE(log.Contains(DailyChallengeManager::kLogOutsideMonth));
    EXPECT_EQ(daily->CurrentMonthWinsCount(), 2);
}

TEST_F(DailyChallengeTest, PlayAndAdCountsAreSavedAsTheyChange) {
    Start();
    daily->IncreasePlayCount(D(2026, 3, 4));
    daily->IncreasePlayCount(D(2026, 3, 4));
    // Entry 3 is 4 March, and the file already holds both increments without any explicit save by
    // the test.
    EXPECT_EQ(Saved(D(2026, 3, 1))->dayDatas[3].playCount, 2);
    daily->IncreaseAdsCount(D(2026, 3, 4));
    EXPECT_EQ(Saved(D(2026, 3, 1))->dayDatas[3].adsCount, 1);
}

TEST_F(DailyChallengeTest, DamagedMonthRecordsAreRepairedKeepingCollectedTrophies) {
    MonthData damaged;
    // This February record is wrong in several ways: it is dated the 14th, has 3 days instead of
    // 28, one status outside the enum's named values and 3 trophies instead of 5. It is saved
    // before Start so that the manager meets it as an existing file.
    damaged.dateTimeTicks = D(2026, 2, 14).Ticks();
    damaged.dayDatas.resize(3);
    damaged.dayDatas[0].dayStatus = DayStatus::Success;
    damaged.dayDatas[2].dayStatus = static_cast<DayStatus>(7);
    damaged.cupDatas.resize(3);
    damaged.cupDatas[1].isRewarded = true;
    ASSERT_TRUE(DataUtilities::SaveData(DailyChallengeManager::GetFileName(D(2026, 2, 1)), damaged));
    // January's record has the right date but no days or trophies at all.
    MonthData noLists;
    noLists.dateTimeTicks = D(2026, 1, 1).Ticks();
    ASSERT_TRUE(DataUtilities::SaveData(DailyChallengeManager::GetFileName(D(2026, 1, 1)), noLists));

    engine::LogCapture log;
    Start();
    MonthData* feb = daily->GetMonthData(D(2026, 2, 1));
    EXPECT_TRUE(log.Contains(DailyChallengeManager::kLogRepaired));
    ASSERT_EQ(feb->dayDatas.size(), 28u);
    // Repair keeps what can be used: the won day survives, the unknown status 7 becomes Open, and
    // the lists are filled up with open days and uncollected trophies.
    EXPECT_EQ(feb->dayDatas[0].dayStatus, DayStatus::Success);
    EXPECT_EQ(feb->dayDatas[2].dayStatus, DayStatus::Open);
    EXPECT_EQ(feb->dayDatas[27].dayStatus, DayStatus::Open);
    ASSERT_EQ(feb->cupDatas.size(), 5u);
    EXPECT_TRUE(feb->cupDatas[1].isRewarded);
    EXPECT_FALSE(feb->cupDatas[4].isRewarded);
    // The date is moved from the 14th back to the first of the month.
    EXPECT_EQ(feb->dateTimeTicks, D(2026, 2, 1).Ticks());
    EXPECT_EQ(daily->CurrentMonthWinsCount(), 1);

    // The temporary read repairs too: the empty lists come back with January's 31 days and 5
    // trophies.
    const auto tmp = daily->GetMonthDataTmp(D(2026, 1, 1));
    EXPECT_EQ(tmp->dayDatas.size(), 31u);
    EXPECT_EQ(tmp->cupDatas.size(), 5u);

    // An unreadable record file gives a fresh month, written at once.
    DataUtilities::Flush();
    std::ofstream(DataUtilities::folder() + DailyChallengeManager::GetFileName(D(2025, 12, 1)) + ".data")
        << "junk";
    // With the backup deleted as well, January cannot be restored from it.
    engine::PlayerPrefs::DeleteKey(DailyChallengeManager::GetFileName(D(2026, 1, 1)) + ".backup");
    std::ofstream(DataUtilities::folder() + DailyChallengeManager::GetFileName(D(2026, 1, 1)) + ".data")
        << "junk";
    MonthData* jan = daily->GetMonthData(D(2026, 1, 20));
    EXPECT_EQ(jan->dayDatas.size(), 31u);
    // A readable record on disk shows that the new month has replaced the junk.
    EXPECT_NE(Saved(D(2026, 1, 1)), nullptr);
}

TEST_F(DailyChallengeTest, ACollectedTrophyIsSavedTogetherWithThePlayersPrize) {
    Start();
    const int before = Core().UndoAmount();
    // This adds the prize to the player's record; the test itself never asks for that record to be
    // saved.
    RewardedManager::Rewarded(std::vector<RewardedInfo>{{ItemType::Undo, 2}});
    daily->RewardTrophie(2);
    EXPECT_TRUE(Saved(D(2026, 3, 1))->cupDatas[2].isRewarded);
    auto core = DataUtilities::LoadData<GameCoreData>(GameCoreDataManager::fileName);
    ASSERT_TRUE(core.IsCompleted());
    // Finding the prize on disk shows that collecting the trophy also wrote the player's record,
    // so the collected mark and the prize are stored together.
    EXPECT_EQ(core.TakeData()->UndoAmount(), before + 2);

    engine::LogCapture log;
    // Five trophies give the indexes 0 to 4, so 5 is the first one past the end. Each bad index is
    // logged once and the list does not grow to fit it.
    for (int bad : {-1, 5, 9})
        daily->RewardTrophie(bad);
    EXPECT_EQ(log.Count(DailyChallengeManager::kLogBadTrophy), 3);
    EXPECT_EQ(daily->CurrentMonthData()->cupDatas.size(), 5u);
}

TEST_F(DailyChallengeTest, MonthAssetsGiveTheDaysLevelsAndTheFirstAssetOfAMonthWins) {
    const std::string good = R"({"Layers":[[[1,1,1]]],"UniqueTiles":1})";
    // The third level contains "bad", so the fixture's level check refuses it for 3 March.
    Write("data/daily/2026-03.json", MonthAsset("01/03/2026", {5, 10}, {good, good, "bad level"}));
    // A second asset for March with a single prize; the two prizes found below tell which asset
    // was kept.
    Write("data/daily/2026-03b.json", MonthAsset("20/03/2026", {1}, {}));
    Write("data/daily/2026-02.json", MonthAsset("31/02/2026", {5}, {good}));  // no such date
    Write("data/daily/junk.json", "not json");
    engine::LogCapture log;
    Start();
    EXPECT_EQ(daily->GetMonthChallengeAsset(D(2026, 3, 1)), nullptr);  // not arrived yet
    EXPECT_EQ(daily->GetDailyChallengeLevelAsset(D(2026, 3, 1)), std::nullopt);
    // The assets load over several frames, so until then the lookups above have nothing to return.
    Frames(10);
    ASSERT_NE(daily->AsyncOperationHandle(), nullptr);
    EXPECT_TRUE(daily->AsyncOperationHandle()->IsDone());

    // Asking with the 17th finds the asset dated the 1st, because the match is by month.
    const MonthChallengeAsset* march = daily->GetMonthChallengeAsset(D(2026, 3, 17));
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->dateTimeStr, "01/03/2026");
    ASSERT_EQ(march->monthlyPrizeInfos.size(), 2u);
    EXPECT_EQ(march->monthlyPrizeInfos[1].winRequest, 10);
    EXPECT_EQ(march->monthlyPrizeInfos[0].rewardPackageInfo.rewardedInfos.at(0).Amount(), 50);
    EXPECT_EQ(daily->GetMonthChallengeAsset(D(2026, 2, 1)), nullptr);
    EXPECT_EQ(log.Count("DailyChallenge: 2026-03"), 1);
    EXPECT_TRUE(log.Contains(DailyChallengeManager::kLogBadAsset));

    // Day 2 reads entry 1 of the level list.
    EXPECT_EQ(daily->GetDailyChallengeLevelAsset(D(2026, 3, 2)), good);
    EXPECT_EQ(daily->GetDailyChallengeLevelAsset(D(2026, 3, 3)), std::nullopt);  // refused by the level check
    EXPECT_TRUE(log.Contains(DailyChallengeManager::kLogDayRefused));
    // Day 4 would need entry 3, but the list has three entries, 0 to 2.
    EXPECT_EQ(daily->GetDailyChallengeLevelAsset(D(2026, 3, 4)), std::nullopt);   // beyond the level list
    EXPECT_EQ(daily->GetDailyChallengeLevelAsset(D(2026, 3, 11)), std::nullopt);  // tomorrow
}

TEST_F(DailyChallengeTest, AStartDateThatDoesNotParseSwitchesTheFeatureOff) {
    engine::LogCapture log;
    Start("March the first");
    EXPECT_TRUE(log.Contains(DailyChallengeManager::kLogBadStartDate));
    EXPECT_FALSE(daily->IsFeatureOn());
    EXPECT_FALSE(daily->IsChallengeAvailable(D(2026, 3, 10)));
    // Even the earliest date is refused, so a failed parse does not act as a start date in year 1
    // that would open every past day.
    EXPECT_FALSE(daily->IsChallengeAvailable(D(1, 1, 1)));
    // The calendar still has today's month to show its unavailable state.
    ASSERT_NE(daily->CurrentMonthData(), nullptr);
    // The current month comes from the clock here, since there is no valid start date to clamp
    // against.
    EXPECT_EQ(daily->CurrentMonthDateTime(), D(2026, 3, 1));
}
