#pragma once

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"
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

    void WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
        w.Write("dayStatus", dayStatus);
        w.Write("adsCount", adsCount);
        w.Write("playCount", playCount);
        w.Write("winCount", winCount);
    }
    void ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
        r.Read("dayStatus", dayStatus);
        r.Read("adsCount", adsCount);
        r.Read("playCount", playCount);
        r.Read("winCount", winCount);
    }
};
