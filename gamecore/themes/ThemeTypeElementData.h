/*
 * Keeps one theme's unlock flag and ad count.
 */
#pragma once

#include "framework/data/RecordFields.h"

// One theme of a kind: owned or not.
class ThemeTypeElementData {
  public:
    bool isUnlock = false;
    int adsCount = 0;

    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool v) { isUnlock = v; }
    int AdsCount() const { return adsCount; }
    void SetAdsCount(int v) { adsCount = v; }

    // Self may be const or not, so the same field list serves a visitor that reads and one that
    // writes.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("isUnlock", self.isUnlock);
        field("adsCount", self.adsCount);
    }
};
