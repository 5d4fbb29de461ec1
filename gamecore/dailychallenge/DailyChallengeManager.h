#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"
#include "gamecore/dailychallenge/MonthData.h"

// Placeholder of the daily-challenge manager: the unlock flag of the player record, taken at the
// core start-up (made when absent), and one month in memory, switched by date. The daily-challenge
// issue completes it (month files, content, wins and losses).
class DailyChallengeManager : public SingletonAbstract<DailyChallengeManager> {
  public:
    void LateStart() override;

    ::DailyChallengeData* DailyChallengeData() const { return dailyChallengeData.get(); }
    // The current month after switching to the month of the date.
    MonthData* GetMonthData(std::chrono::year_month_day date);
    // The level text of a date; empty when the date has none (always, until month content exists).
    std::string GetDailyChallengeLevelAsset(std::chrono::year_month_day date);
    // The day's result; kept once the daily-challenge issue builds the month records.
    void WinGame(std::chrono::year_month_day date);
    void LoseGame(std::chrono::year_month_day date);

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::DailyChallengeData> dailyChallengeData;
    MonthData currentMonthData;
    std::chrono::year_month currentMonth{};
};
