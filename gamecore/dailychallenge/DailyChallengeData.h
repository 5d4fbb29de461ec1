#pragma once

#include "framework/data/RecordFields.h"

// Whether the daily challenge is open to the player. The calendar itself lives in month records.
class DailyChallengeData {
  public:
    bool isUnlock = false;

    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool v) { isUnlock = v; }

    // The record held by the daily-challenge manager; none without one.
    static DailyChallengeData* Instance();

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("isUnlock", self.isUnlock);
    }
};
