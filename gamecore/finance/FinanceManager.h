#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/math/Vec.h"
#include "framework/core/SingletonAbstract.h"
#include "gamecore/finance/FinanceData.h"
#include "gamecore/finance/FinanceType.h"

// Holds the player's currencies inside the player record and announces every change. Screens
// change balances through GameCoreAPI, which filters amounts and reports to analytics.
class FinanceManager : public SingletonAbstract<FinanceManager> {
  public:
    // The record version this build expects.
    int version = 1;
    // Re-mask balances with fresh keys whenever the application loses focus.
    bool enable_ReEncode = true;

    // (type, amount, old value, new value)
    inline static engine::Event<FinanceType, int, int, int> OnIncreaseFinance;
    inline static engine::Event<FinanceType, int, int, int> OnDecreaseFinance;
    // (type, display value)
    inline static engine::Event<FinanceType, int> OnUpdateDisplayFinance;

    // The record of the registered manager; none before it is late-started.
    static ::FinanceData* FinanceData();

    void LateStart() override;
    void OnDestroy() override;

    // The element of a currency, or none for a type that has no element.
    FinanceElementData* GetFinanceElement(FinanceType financyType) const;
    void IncreaseFinance(FinanceType financeType, int amount);
    void IncreaseFinanceWithEffect(FinanceType financeType, int amount);
    void IncreaseFinanceWithEffect(FinanceType financeType, int amount, engine::Vec3 startPos);
    bool DecreaseFinance(FinanceType financeType, int amount);
    void UpdateDisplayFinance(FinanceType financeType, int displayValue);
    void IncreaseDisplayFinance(FinanceType financeType, int amount);

    static constexpr int kTestModeStartValue = 999999;
    static constexpr const char* kLogNegativeAmount = "FinanceManager: negative amount refused: ";
    static constexpr const char* kLogBalanceCapped = "FinanceManager: balance capped at its maximum: ";
    static constexpr const char* kLogNegativeBalance = "FinanceManager: negative saved balance reset to 0: ";

  protected:
    void LateAwake() override { isInitialized = false; }

  private:
    // Gives every currency its start value, or re-masks the saved one.
    void CheckData();
    void OnAppFocusFalse();
    // The element a change of `amount` may apply to: none for a type without one or a negative amount.
    FinanceElementData* ChangeableElement(FinanceType financeType, int amount) const;
    // Adds to the balance without passing the largest whole number; returns (old, new).
    std::pair<int, int> AddToValue(FinanceElementData& element, FinanceType financeType, int amount);
    void IncreaseWithEffect(FinanceType financeType, int amount, const engine::Vec3* startPos);

    std::shared_ptr<::FinanceData> financeData;
    engine::Subscription focusSubscription;
};
