#pragma once

#include "framework/data/RecordFields.h"

// One trophy of a month: whether its prize was collected.
class CupData {
  public:
    bool isRewarded = false;

    bool IsRewarded() const { return isRewarded; }

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("isRewarded", self.isRewarded);
    }
};
