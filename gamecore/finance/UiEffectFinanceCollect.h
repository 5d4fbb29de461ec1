#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/math/Vec.h"
#include "framework/core/SingletonAbstract.h"
#include "gamecore/finance/FinanceType.h"
#include "gamecore/finance/UiEffectFinanceCollectObjScr.h"

// The coin-fly effect: a payment's balance changes at once, the counter follows as a burst of
// icons flies from a start point to it, each arrival adding its share; the burst's last icon
// sets the final balance.
class UiEffectFinanceCollect : public SingletonAbstract<UiEffectFinanceCollect> {
  public:
    using Template = std::function<UiEffectFinanceCollectObjScr*(engine::GameObject* parent)>;
    static constexpr size_t kPoolCapacity = 50;

    int effectCount = 15;
    UiEffectFinanceCollectObjScr::Range delayEffectDuration{0.02f, 0.06f};
    engine::Ref<engine::GameObject> startPosition_Trans;
    float middlePositionRadius = 140;
    engine::Ref<engine::GameObject> endPosition_Trans;
    Template effectFinanceCollectObj_Prf;

    engine::GameObject* EndPosition_Trans() const { return endPosition_Trans.Get(); }
    void SetEndPosition_Trans(engine::GameObject* end) { endPosition_Trans = end; }
    int LastCollectObjActive() const { return lastCollectObjActive; }
    size_t PoolSize() const { return uIEffectFinaceCollectObjs.size(); }

    void LateStart() override {}

    void Effect(FinanceType financeType, int amount, int oldValue, int newValue);
    void Effect(FinanceType financeType, int amount, int oldValue, int newValue, engine::Vec3 startPos);
    void OnDone_FinanceCollectObj(FinanceType financeType, int increaseDisplayAmount, int newValue,
                                  bool isLastestCollectObj);

    // The effect's layer under a canvas node: icons start in the middle of the screen and fly to
    // the coin counter in the top-left corner.
    static UiEffectFinanceCollect* Build(engine::GameObject* parent);

  protected:
    void LateAwake() override;

  private:
    engine::Task<void> TBurst(FinanceType financeType, int amount, int oldValue, int newValue,
                              engine::Vec3 start);
    UiEffectFinanceCollectObjScr* TakeIcon();
    engine::Vec3 StartPosition() const;

    engine::GameObject* trans = nullptr;
    std::vector<engine::Ref<UiEffectFinanceCollectObjScr>> uIEffectFinaceCollectObjs;
    int lastCollectObjActive = 0;
};
