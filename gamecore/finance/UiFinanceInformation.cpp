/*
 * Keeps a text label equal to the display value of one currency. It listens to the finance events
 * only while enabled and reads the current number again on each of them.
 */
#include "gamecore/finance/UiFinanceInformation.h"

#include <string>

#include "gamecore/finance/FinanceElementData.h"
#include "gamecore/finance/FinanceManager.h"

// The callbacks ignore which currency changed, as UiUpdate looks up its own. The flag prevents
// subscribing twice.
void UiFinanceInformation::OnEnable() {
    if (!isAdditionEvent) {
        onIncrease =
            FinanceManager::OnIncreaseFinance.Subscribe([this](FinanceType, int, int, int) { UiUpdate(); });
        onDecrease =
            FinanceManager::OnDecreaseFinance.Subscribe([this](FinanceType, int, int, int) { UiUpdate(); });
        onDisplay =
            FinanceManager::OnUpdateDisplayFinance.Subscribe([this](FinanceType, int) { UiUpdate(); });
        isAdditionEvent = true;
    }
    // Catches up on changes made while the label was disabled.
    if (auto* finance = FinanceManager::Instance(); finance && finance->IsInitialized()) UiUpdate();
}

void UiFinanceInformation::OnDisable() {
    if (!isAdditionEvent) return;
    onIncrease.Release();
    onDecrease.Release();
    onDisplay.Release();
    isAdditionEvent = false;
}

// Shows DisplayValue, not the balance, so the label climbs with the arriving icons.
void UiFinanceInformation::UiUpdate() {
    FinanceManager* finance = FinanceManager::Instance();
    if (!finance) return;
    const FinanceElementData* element = finance->GetFinanceElement(financeType);
    if (!element) return;
    if (auto* text = amount_TMP.Get()) text->text = std::to_string(element->DisplayValue());
}
