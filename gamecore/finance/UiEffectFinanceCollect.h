#pragma once

#include "engine/math/Vec.h"
#include "framework/core/SingletonAbstract.h"
#include "gamecore/finance/FinanceType.h"

// Placeholder of the coin-fly effect: only the two bursts the finance manager starts. Until the
// coin-fly issue completes it (flying icons, shares, pool), a burst sets the shown balance at once.
class UiEffectFinanceCollect : public SingletonAbstract<UiEffectFinanceCollect> {
  public:
    void LateStart() override {}

    void Effect(FinanceType financeType, int amount, int oldValue, int newValue);
    void Effect(FinanceType financeType, int amount, int oldValue, int newValue, engine::Vec3 startPos);

  protected:
    void LateAwake() override {}
};
