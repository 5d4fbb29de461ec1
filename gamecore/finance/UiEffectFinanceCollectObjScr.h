#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "gamecore/finance/FinanceType.h"

// One flying currency icon: shown at the start, it swirls out to a middle point with a little
// punch, then flies to the counter and reports its share of the payment there.
class UiEffectFinanceCollectObjScr : public engine::Component {
  public:
    struct Range {
        float min = 0;
        float max = 0;
    };
    Range moveMiddleDuration{0.25f, 0.4f};
    Range moveEndDuration{0.35f, 0.55f};

    bool Active() const { return gameObject().activeSelf(); }
    void SetActive(bool value) { gameObject().SetActive(value); }
    bool IsLastestCollectObj() const { return isLastestCollectObj; }
    int IncreaseDisplayAmount() const { return increaseDisplayAmount; }

    void Initialized();
    void Setup(int collectObjIndex, FinanceType financeType, int amount, int increaseDisplayAmount,
               int oldValue, int newValue, bool isLastestCollectObj);
    void Effect(engine::Vec3 start, engine::Vec3 middle, engine::Vec3 end);
    void OnDisable() override;

  private:
    void OnArrived();

    FinanceType financeType = FinanceType::Coin;
    int collectObjIndex = 0;
    int amount = 0;
    int increaseDisplayAmount = 0;
    int oldValue = 0;
    int newValue = 0;
    bool isLastestCollectObj = false;
    bool flying = false;
};
