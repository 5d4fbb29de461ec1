#pragma once

#include <chrono>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/dailychallenge/MonthData.h"

// Placeholder of the daily-challenge manager: one month in memory, switched by date. The
// daily-challenge issue completes it (month files, content, wins and losses).
class DailyChallengeManager : public SingletonAbstract<DailyChallengeManager> {
  public:
    // The current month after switching to the month of the date.
    MonthData* GetMonthData(std::chrono::year_month_day date);

    void LateStart() override { isInitialized = true; }

  protected:
    void LateAwake() override {}

  private:
    MonthData currentMonthData;
    std::chrono::year_month currentMonth{};
};
