#pragma once

#include "framework/data/RecordFields.h"
#include "framework/security/safevalue/SafeInt.h"
#include "gamecore/finance/FinanceType.h"

// One currency: the true balance (masked) and the balance the interface shows, which lags behind
// while the coin-fly effect runs.
class FinanceElementData {
  public:
    bool isInitialized = false;
    FinanceType type = FinanceType::Coin;
    MyManager::Security::SafeValue::SafeInt value;
    int displayValue = 0;

    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool v) { isInitialized = v; }
    FinanceType Type() const { return type; }
    void SetType(FinanceType v) { type = v; }
    int Value() { return value.Value(); }
    void SetValue(int v) { value.SetValue(v); }
    int DisplayValue() const { return displayValue; }
    void SetDisplayValue(int v) { displayValue = v; }

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("isInitialized", self.isInitialized);
        field("type", self.type);
        field("value", self.value);
        field("displayValue", self.displayValue);
    }
};
