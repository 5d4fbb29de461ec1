#pragma once

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"

// One trophy of a month: whether its prize was collected.
class CupData {
  public:
    bool isRewarded = false;

    bool IsRewarded() const { return isRewarded; }

    void WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const { w.Write("isRewarded", isRewarded); }
    void ReadJson(const MyManager::DataSystem::JsonFieldReader& r) { r.Read("isRewarded", isRewarded); }
};
