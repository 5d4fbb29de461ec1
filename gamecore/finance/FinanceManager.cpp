/*
 * Owns the changes to currency balances and tells listeners about them through static events.
 * LateStart takes the record out of the player data and CheckData makes every listed element
 * usable; before that, lookups return null and changes are refused. Increases and decreases pass
 * through ChangeableElement, then write the balance, then the display value, and only then raise
 * the event, so listeners read settled numbers. With the collect effect present, an increase
 * leaves the display behind and the effect catches it up through the display methods.
 */
#include "gamecore/finance/FinanceManager.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "framework/app/GameManager.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/finance/UiEffectFinanceCollect.h"

namespace {
// The currencies CheckData creates and focus loss re-masks. Each type listed here needs a case in
// ElementSlot, because CheckData uses the returned slot without a null test.
constexpr FinanceType kCurrencies[] = {FinanceType::Coin, FinanceType::Gold,     FinanceType::Gem,
                                       FinanceType::Ruby, FinanceType::Dinamond, FinanceType::Cash,
                                       FinanceType::Star};

// Returns the address of the owning pointer rather than the element, so CheckData can fill an
// empty slot. A number outside the enum matches no case and gives null.
std::unique_ptr<FinanceElementData>* ElementSlot(FinanceData& data, FinanceType type) {
    switch (type) {
        case FinanceType::Coin:
            return &data.coin;
        case FinanceType::Gold:
            return &data.gold;
        case FinanceType::Gem:
            return &data.gem;
        case FinanceType::Ruby:
            return &data.ruby;
        case FinanceType::Dinamond:
            return &data.dinamond;
        case FinanceType::Cash:
            return &data.cash;
        case FinanceType::Star:
            return &data.star;
    }
    return nullptr;
}

// Rich balances are an authors' switch of test builds only; a release build always starts at 0.
int StartValue() {
#ifdef ZORVIK_TEST_MODE
    if (GameManager::EnableTestMode()) return FinanceManager::kTestModeStartValue;
#endif
    return 0;
}

std::string TypeText(FinanceType type) {
    return std::to_string(static_cast<int>(type));
}
}  // namespace

::FinanceData* FinanceManager::FinanceData() {
    FinanceManager* self = Instance();
    return self ? self->financeData.get() : nullptr;
}

// CheckData runs before the version is raised, so it still sees the version the record was loaded
// with. A saved version higher than this build's is left as it is. isInitialized is set last, once
// the elements exist.
void FinanceManager::LateStart() {
    bool created = false;
    financeData = GameCoreData::TakeSubRecord(&GameCoreData::financeData, &created);
    if (created) financeData->version = version;
    CheckData();
    if (financeData->version < version) financeData->version = version;
    focusSubscription = GameManager::OnAppFocus_False.Subscribe([this] { OnAppFocusFalse(); });
    isInitialized = true;
}

// The subscribed callback captures `this`, so it has to be released before the manager goes away.
void FinanceManager::OnDestroy() {
    focusSubscription.Release();
    SingletonAbstract::OnDestroy();
}

// Needs financeData to be set. An element that was already initialized keeps its balance; a new
// one gets the start value.
void FinanceManager::CheckData() {
    const int start = StartValue();
    for (FinanceType type : kCurrencies) {
        auto* slot = ElementSlot(*financeData, type);
        if (!*slot) *slot = std::make_unique<FinanceElementData>();
        FinanceElementData& element = **slot;
        // The slot decides the type, overriding whatever number was loaded.
        element.type = type;
        if (element.isInitialized) {
            int value = element.value.ReEncode().Value();
            if (value < 0) {
                engine::Log::Warning(std::string(kLogNegativeBalance) + TypeText(type));
                element.value.SetValue(0);
                value = 0;
            }
            // A display value saved while icons were still flying would lag, so it is brought
            // level with the balance on load.
            element.displayValue = value;
            continue;
        }
        element.isInitialized = true;
        element.value = start;
        element.displayValue = start;
    }
}

FinanceElementData* FinanceManager::GetFinanceElement(FinanceType financyType) const {
    if (!financeData) return nullptr;
    auto* slot = ElementSlot(*financeData, financyType);
    return slot ? slot->get() : nullptr;
}

// Writes only the balance; the caller decides what the display shows. The sum is made in 64 bits
// because an int could overflow: 2147483000 + 1000 gives 2147484000, which is cut to 2147483647.
// There is no lower check, as callers have already refused negative amounts.
std::pair<int, int> FinanceManager::AddToValue(FinanceElementData& element, FinanceType financeType,
                                               int amount) {
    const int old = element.value.Value();
    const long long sum = static_cast<long long>(old) + amount;
    int updated = static_cast<int>(sum);
    if (sum > std::numeric_limits<int>::max()) {
        engine::Log::Warning(std::string(kLogBalanceCapped) + TypeText(financeType));
        updated = std::numeric_limits<int>::max();
    }
    element.value.SetValue(updated);
    return {old, updated};
}

// Zero passes, so a change by 0 still raises its event.
FinanceElementData* FinanceManager::ChangeableElement(FinanceType financeType, int amount) const {
    FinanceElementData* element = GetFinanceElement(financeType);
    if (!element) return nullptr;
    if (amount < 0) {
        engine::Log::Warning(std::string(kLogNegativeAmount) + std::to_string(amount));
        return nullptr;
    }
    return element;
}

void FinanceManager::IncreaseFinance(FinanceType financeType, int amount) {
    FinanceElementData* element = ChangeableElement(financeType, amount);
    if (!element) return;
    auto [old, updated] = AddToValue(*element, financeType, amount);
    element->displayValue = updated;
    // Listeners get the requested amount, so with a capped balance old + amount can be larger than
    // the new value.
    OnIncreaseFinance.Invoke(financeType, amount, old, updated);
}

void FinanceManager::IncreaseFinanceWithEffect(FinanceType financeType, int amount) {
    IncreaseWithEffect(financeType, amount, nullptr);
}

void FinanceManager::IncreaseFinanceWithEffect(FinanceType financeType, int amount, engine::Vec3 startPos) {
    IncreaseWithEffect(financeType, amount, &startPos);
}

// A null startPos means the effect's own start point. The effect is looked up before the element
// is checked, so the fallback to IncreaseFinance does the check, and its warning, just once.
void FinanceManager::IncreaseWithEffect(FinanceType financeType, int amount, const engine::Vec3* startPos) {
    UiEffectFinanceCollect* effect = UiEffectFinanceCollect::Instance();
    if (!effect) {
        IncreaseFinance(financeType, amount);
        return;
    }
    FinanceElementData* element = ChangeableElement(financeType, amount);
    if (!element) return;
    // The display keeps the old balance; the flying icons bring it up to the new one.
    auto [old, updated] = AddToValue(*element, financeType, amount);
    // Set before the event, because a counter redraws from displayValue inside the callback and
    // would otherwise jump to the new balance.
    element->displayValue = old;
    OnIncreaseFinance.Invoke(financeType, amount, old, updated);
    if (startPos)
        effect->Effect(financeType, amount, old, updated, *startPos);
    else
        effect->Effect(financeType, amount, old, updated);
}

// All or nothing: with 50 held, a request for 60 returns false and changes nothing, while 50
// leaves 0. The display drops at once, without an effect.
bool FinanceManager::DecreaseFinance(FinanceType financeType, int amount) {
    FinanceElementData* element = ChangeableElement(financeType, amount);
    if (!element) return false;
    const int old = element->value.Value();
    if (old < amount) return false;
    element->value.SetValue(old - amount);
    element->displayValue = old - amount;
    OnDecreaseFinance.Invoke(financeType, amount, old, old - amount);
    return true;
}

// Touches the shown number only, never the balance. The collect effect uses it to set a final
// figure.
void FinanceManager::UpdateDisplayFinance(FinanceType financeType, int displayValue) {
    FinanceElementData* element = GetFinanceElement(financeType);
    if (!element) return;
    element->displayValue = displayValue;
    OnUpdateDisplayFinance.Invoke(financeType, displayValue);
}

// Adds one icon's share to the shown number; the event carries the resulting total, not the share.
void FinanceManager::IncreaseDisplayFinance(FinanceType financeType, int amount) {
    FinanceElementData* element = GetFinanceElement(financeType);
    if (!element) return;
    element->displayValue += amount;
    OnUpdateDisplayFinance.Invoke(financeType, element->displayValue);
}

void FinanceManager::OnAppFocusFalse() {
    if (!isInitialized || !enable_ReEncode) return;
    for (FinanceType type : kCurrencies) {
        FinanceElementData* element = GetFinanceElement(type);
        // Elements or masked values that were never initialized are skipped.
        if (element && element->isInitialized && element->value.IsInitialized()) element->value.ReEncode();
    }
}
