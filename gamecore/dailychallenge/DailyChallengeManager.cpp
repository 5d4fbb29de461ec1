#include "gamecore/dailychallenge/DailyChallengeManager.h"

#include "gamecore/GameCoreData.h"

void DailyChallengeManager::LateStart() {
    dailyChallengeData = GameCoreData::TakeSubRecord(&GameCoreData::dailyChallengeData);
    isInitialized = true;
}

MonthData* DailyChallengeManager::GetMonthData(std::chrono::year_month_day date) {
    std::chrono::year_month month{date.year(), date.month()};
    if (month != currentMonth || currentMonthData.dayDatas.empty()) {
        currentMonth = month;
        currentMonthData = MonthData{};
        unsigned days = static_cast<unsigned>(
            std::chrono::year_month_day_last{date.year(), std::chrono::month_day_last{date.month()}}.day());
        currentMonthData.dayDatas.resize(days);
    }
    return &currentMonthData;
}

std::string DailyChallengeManager::GetDailyChallengeLevelAsset(std::chrono::year_month_day) {
    return {};
}

void DailyChallengeManager::WinGame(std::chrono::year_month_day) {}

void DailyChallengeManager::LoseGame(std::chrono::year_month_day) {}
