/*
 * Holds a day's status and counters and lists them for a visitor through Fields.
 */
#pragma once

#include "framework/data/RecordFields.h"
#include "gamecore/dailychallenge/DayStatus.h"

// One calendar day of the daily challenge.
class DayData {
  public:
    DayStatus dayStatus = DayStatus::Open;
    int adsCount = 0;
    int playCount = 0;
    int winCount = 0;

    int AdsCount() const { return adsCount; }
    int PlayCount() const { return playCount; }
    int WinCount() const { return winCount; }

    // Self is deduced, so one list serves const and changeable days; each string, not the member
    // name, is what the visitor sees.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("dayStatus", self.dayStatus);
        field("adsCount", self.adsCount);
        field("playCount", self.playCount);
        field("winCount", self.winCount);
    }
};
