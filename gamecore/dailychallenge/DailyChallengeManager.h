#pragma once

#include <memory>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/dailychallenge/DailyChallengeData.h"

// Placeholder of the daily-challenge manager: only the late start of the core start-up, which takes its
// sub-record from the player record (made when absent). Its own issue completes it (month records, content,
// wins and losses).
class DailyChallengeManager : public SingletonAbstract<DailyChallengeManager> {
  public:
    void LateStart() override;

    ::DailyChallengeData* DailyChallengeData() const { return dailyChallengeData.get(); }

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::DailyChallengeData> dailyChallengeData;
};
