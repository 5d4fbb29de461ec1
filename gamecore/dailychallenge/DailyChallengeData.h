#pragma once

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"

// Whether the daily challenge is open to the player. The calendar itself lives in month records.
class DailyChallengeData {
  public:
    bool isUnlock = false;

    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool v) { isUnlock = v; }

    // The record held by the daily-challenge manager; none without one.
    static DailyChallengeData* Instance();

    void WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const;
    void ReadJson(const MyManager::DataSystem::JsonFieldReader& r);
};
