#pragma once

#include "gamecore/dailychallenge/DayStatus.h"

// One calendar day of the daily challenge.
class DayData {
  public:
    DayStatus dayStatus = DayStatus::Open;
    int adsCount = 0;
    int playCount = 0;
    int winCount = 0;
};
