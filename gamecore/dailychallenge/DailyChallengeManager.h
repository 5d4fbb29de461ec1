#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ContentHandle.h"
#include "framework/core/SingletonAbstract.h"
#include "framework/time/DateTime.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/dailychallenge/MonthChallengeAsset.h"
#include "gamecore/dailychallenge/MonthData.h"

namespace engine {
struct ContentAsset;
}

// The daily challenge: one month record at a time (a record file per month), which dates are
// playable between the first month and now, each day's level from the month assets of the content
// catalogue, and the day results and trophies. Now is the internet-corrected local time.
class DailyChallengeManager : public SingletonAbstract<DailyChallengeManager> {
  public:
    using DateTime = MyManager::DateTime;
    using Date = std::chrono::year_month_day;
    // Why a level text cannot be played, or nothing when it can; the gameplay installs its parser.
    using LevelCheck = std::function<std::optional<std::string>(const std::string& levelText)>;

    static constexpr const char* kLabel = "Daily Challenge";
    static constexpr const char* kFilePrefix = "DailyChallengeData_MonthData_";
    // Month walks never go further back than this, whatever the first month says.
    static constexpr int kMaxMonths = 240;

    static constexpr const char* kLog = "DailyChallenge: ";
    static constexpr const char* kLogBadStartDate =
        "DailyChallenge: start date does not parse, feature off: ";
    static constexpr const char* kLogBadAsset = "DailyChallenge: month asset skipped: ";
    static constexpr const char* kLogLoadFailed = "DailyChallenge: LoadAssets";
    static constexpr const char* kLogDayRefused = "DailyChallenge: day level refused: ";
    static constexpr const char* kLogRepaired = "DailyChallenge: month record repaired: ";
    static constexpr const char* kLogOutsideMonth = "DailyChallenge: date outside the current month: ";
    static constexpr const char* kLogBadTrophy = "DailyChallenge: no trophy ";

    // Editor value: the date of the first playable month (day before month).
    std::string startDateTimeStr;

    void LateStart() override;

    ::DailyChallengeData* DailyChallengeData() const { return dailyChallengeData.get(); }
    MonthData* CurrentMonthData() const { return currentMonthData.get(); }
    DateTime CurrentMonthDateTime() const { return currentMonthDateTime; }
    DateTime StartMonthDateTime() const { return startMonthDateTime; }
    DateTime SelectedDateTime() const { return selectedDateTime; }
    void SetSelectedDateTime(DateTime value) { selectedDateTime = value; }
    int CurrentMonthWinsCount() const { return currentMonthWinsCount; }
    const std::shared_ptr<engine::ContentHandle>& AsyncOperationHandle() const { return handle; }
    // False when the first month did not parse: no date is playable.
    bool IsFeatureOn() const { return featureOn; }

    MonthData* GetMonthData(DateTime dateTime);
    DateTime GetMonthDateTime(DateTime dateTime) const;
    bool IsChallengeAvailable(DateTime dateTime) const;
    const MonthChallengeAsset* GetMonthChallengeAsset(DateTime dateTime) const;
    std::optional<std::string> GetDailyChallengeLevelAsset(DateTime dateTime) const;
    std::unique_ptr<MonthData> GetMonthDataTmp(DateTime dateTime) const;
    void WinGame(DateTime dateTime);
    void LoseGame(DateTime dateTime);
    // Marks the trophy collected and saves the month with the player record, which the caller has
    // already credited with the prize.
    void RewardTrophie(int index);
    // A day's counters, saved as they change.
    void IncreasePlayCount(DateTime dateTime);
    void IncreaseAdsCount(DateTime dateTime);
    void LoadAssets();
    void OnLoadAssets(const engine::ContentAsset& asset);
    // Writes the current month record; false when there is none or the write failed.
    bool SaveMonthData() const;

    // The day record of a date in the current month; none outside it.
    DayData* GetDayData(DateTime dateTime) const;

    // The main flow and the gameplay speak in calendar dates.
    MonthData* GetMonthData(Date date) { return GetMonthData(ToDateTime(date)); }
    std::string GetDailyChallengeLevelAsset(Date date) const {
        return GetDailyChallengeLevelAsset(ToDateTime(date)).value_or("");
    }
    void WinGame(Date date) { WinGame(ToDateTime(date)); }
    void LoseGame(Date date) { LoseGame(ToDateTime(date)); }
    void IncreasePlayCount(Date date) { IncreasePlayCount(ToDateTime(date)); }

    static std::string GetFileName(DateTime dateTime);
    // Midnight of the date; the earliest date for one that does not exist.
    static DateTime ToDateTime(Date date);
    static Date ToDate(DateTime dateTime);
    // "dd/MM/yyyy" with an optional " HH:mm[:ss]" (day before month, one-digit parts allowed), or
    // "yyyy-MM-dd" with an optional "THH:mm:ss"; nothing for any other text or a date that does
    // not exist.
    static std::optional<DateTime> ParseDate(std::string_view text);
    static DateTime FirstOfMonth(DateTime dateTime);
    static DateTime AddMonths(DateTime dateTime, int months);
    // "yyyy-MM", the key of the month assets.
    static std::string MonthKey(DateTime dateTime);
    static DateTime Now();

    static void SetLevelCheck(LevelCheck check);

  protected:
    void LateAwake() override;

  private:
    void ParseStartDate();
    void LoadMonth(DateTime month);
    // Days to the month's length (open days added), unknown statuses back to open, and the
    // trophies to five keeping what was collected.
    static void Repair(MonthData& month, DateTime monthDate, const std::string& fileName);
    static std::unique_ptr<MonthData> MakeMonth(DateTime monthDate);
    DateTime SelectedDay() const;
    void CountWins();
    engine::Task<void> IEWatchLoad(std::shared_ptr<engine::ContentHandle> watched);

    DateTime startMonthDateTime;
    bool featureOn = false;
    DateTime currentMonthDateTime;
    DateTime selectedDateTime;
    std::map<std::string, MonthChallengeAsset> monthChallengeAssets;
    std::shared_ptr<::DailyChallengeData> dailyChallengeData;
    std::unique_ptr<MonthData> currentMonthData;
    int currentMonthWinsCount = 0;
    std::shared_ptr<engine::ContentHandle> handle;
    int watcher = 0;
};
