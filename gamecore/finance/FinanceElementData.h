#pragma once

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"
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

    void WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const;
    void ReadJson(const MyManager::DataSystem::JsonFieldReader& r);
};
