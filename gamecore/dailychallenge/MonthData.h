#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/RecordFields.h"
#include "gamecore/dailychallenge/CupData.h"
#include "gamecore/dailychallenge/DayData.h"

// The calendar of one month, saved as its own record: one entry per day (index = day - 1) and one
// per trophy.
class MonthData {
  public:
    static constexpr int kTrophyCount = 5;

    // The month's first day at midnight, as ticks.
    int64_t dateTimeTicks = 0;
    std::vector<DayData> dayDatas;
    std::vector<CupData> cupDatas;

    int64_t DateTimeTicks() const { return dateTimeTicks; }
    std::vector<DayData>& DayDatas() { return dayDatas; }
    std::vector<CupData>& CupDatas() { return cupDatas; }

    // The month record of the daily-challenge manager; none without one.
    static MonthData* Instance();

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("dateTimeTicks", self.dateTimeTicks);
        field("dayDatas", self.dayDatas);
        field("cupDatas", self.cupDatas);
    }
};
