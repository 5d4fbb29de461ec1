#pragma once

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"

// One theme of a kind: owned or not.
class ThemeTypeElementData {
  public:
    bool isUnlock = false;
    int adsCount = 0;

    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool v) { isUnlock = v; }
    int AdsCount() const { return adsCount; }
    void SetAdsCount(int v) { adsCount = v; }

    void WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const;
    void ReadJson(const MyManager::DataSystem::JsonFieldReader& r);
};
