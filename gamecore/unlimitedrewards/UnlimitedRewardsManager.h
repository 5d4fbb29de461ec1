#pragma once

#include <memory>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/unlimitedrewards/UnlimitedRewardsData.h"

// Placeholder of the unlimited-rewards manager: only the late start of the core start-up, which takes its
// sub-record from the player record (made when absent). Its own issue completes it (short and long tracks,
// rolls, claims).
class UnlimitedRewardsManager : public SingletonAbstract<UnlimitedRewardsManager> {
  public:
    void LateStart() override;

    ::UnlimitedRewardsData* UnlimitedRewardsData() const { return unlimitedRewardsData.get(); }

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::UnlimitedRewardsData> unlimitedRewardsData;
};
