#pragma once

#include <cstdint>
#include <vector>

#include "gamecore/dailychallenge/DayData.h"

// Placeholder of the month record: the day list the gameplay counts in. The daily-challenge
// issue completes it (trophies, its record file).
class MonthData {
  public:
    int64_t dateTimeTicks = 0;
    std::vector<DayData> dayDatas;
};
