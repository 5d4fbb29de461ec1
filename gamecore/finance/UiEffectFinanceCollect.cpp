#include "gamecore/finance/UiEffectFinanceCollect.h"

#include "gamecore/finance/FinanceManager.h"

void UiEffectFinanceCollect::Effect(FinanceType financeType, int /*amount*/, int /*oldValue*/, int newValue) {
    if (auto* finance = FinanceManager::Instance()) finance->UpdateDisplayFinance(financeType, newValue);
}

void UiEffectFinanceCollect::Effect(FinanceType financeType, int amount, int oldValue, int newValue,
                                    engine::Vec3 /*startPos*/) {
    Effect(financeType, amount, oldValue, newValue);
}
