#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "gamecore/finance/FinanceType.h"

// A currency label: shows the displayed value of one currency (not the true balance, which runs
// ahead while coins fly) and refreshes on every finance event.
class UiFinanceInformation : public engine::Component {
  public:
    FinanceType financeType = FinanceType::Coin;
    engine::Ref<engine::ui::Text> amount_TMP;

    void OnEnable() override;
    void OnDisable() override;
    void UiUpdate();

  private:
    bool isAdditionEvent = false;
    engine::Subscription onIncrease;
    engine::Subscription onDecrease;
    engine::Subscription onDisplay;
};
