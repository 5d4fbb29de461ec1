#include "gamecore/finance/FinanceElementData.h"

void FinanceElementData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("isInitialized", isInitialized);
    w.Write("type", type);
    w.Write("value", value);
    w.Write("displayValue", displayValue);
}

void FinanceElementData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("isInitialized", isInitialized);
    r.Read("type", type);
    r.Read("value", value);
    r.Read("displayValue", displayValue);
}
