/*
 * Applies currency and booster changes and reports them to analytics. A change unwraps its
 * SafeInt, refuses a negative amount with a warning, and reads the old count before touching it,
 * so that the event can carry the counts before and after. Currencies are held by the finance
 * manager, boosters by the player record, and a missing holder drops the change. The bonus
 * multiplier is separate static state: ResetBonus rewinds it, SetBonus steps or sets it, and
 * GetBonus reads the last value.
 */
#include "gamecore/GameCoreAPI.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/finance/FinanceManager.h"
#include "services/analytics/Feature_HARD_CURRENCY.h"
#include "services/analytics/Feature_ITEM_STATUS.h"
#include "services/analytics/Tracker.h"
#include "services/analytics/USER_PROPERTIES.h"
#include "uiframework/UiManager.h"

using Analytics::Feature_HARD_CURRENCY;
using Analytics::Feature_ITEM_STATUS;
using Analytics::USER_PROPERTIES;
using SafeInt = MyManager::Security::SafeValue::SafeInt;

namespace {
// The name of the panel on top of the activity stack, or empty.
std::string Position() {
    auto* ui = MyManager::GameUI::UiManager::Instance();
    if (!ui) return {};
    auto* panel = ui->GetCurrentActivityPanel();
    return panel ? panel->gameObject().name() : std::string();
}

// The currency a change of `amount` applies to; none, with a log line, when the amount is negative or
// there is no finance manager to hold it.
FinanceElementData* AcceptedElement(FinanceManager* finance, FinanceType type, int amount) {
    // Zero is let through: adding 0 coins still reaches the finance manager and is reported,
    // whereas IncreaseItem drops a zero.
    if (amount < 0) {
        engine::Log::Warning(std::string(GameCoreAPI::kLogNegativeFinance) + std::to_string(amount));
        return nullptr;
    }
    FinanceElementData* element = finance ? finance->GetFinanceElement(type) : nullptr;
    // Logged too when the manager exists but has no element for this type.
    if (!element) engine::Log::Warning(GameCoreAPI::kLogNoFinance);
    return element;
}

// Other currencies change in the same way but send no event. LogCurrency depends on this check,
// because it names whatever is not Coin as star.
bool IsLoggedCurrency(FinanceType type) {
    return type == FinanceType::Coin || type == FinanceType::Star;
}

void LogCurrency(Feature_HARD_CURRENCY::ACTION_NAME action, FinanceType type, const std::string& descriptsion,
                 int previous, int current) {
    Feature_HARD_CURRENCY event;
    event.action_name = action;
    event.status_currency_position = Position();
    event.status_currency_descriptsion = descriptsion;
    event.status_currency_name = type == FinanceType::Coin
                                     ? Feature_HARD_CURRENCY::STATUS_CURRENCY_NAME::_coin
                                     : Feature_HARD_CURRENCY::STATUS_CURRENCY_NAME::_star;
    event.status_previous_count = std::to_string(previous);
    event.status_current_count = std::to_string(current);
    Analytics::Tracker::LogEvent(event);
}

// The booster count of the player record, or none for any other kind.
SafeInt* ItemCount(GameCoreData& core, ItemType type) {
    // The pointer leads into the record itself, so SetValue through it changes the player's count.
    // Use it at once and do not keep it: an override replaces the whole record.
    switch (type) {
        case ItemType::Undo:
            return &core.undoAmount;
        case ItemType::Hint:
            return &core.hintAmount;
        case ItemType::Shuffle:
            return &core.shuffleAmount;
        default:
            return nullptr;
    }
}

Feature_ITEM_STATUS::STATUS_ITEM_NAME ItemName(ItemType type) {
    switch (type) {
        case ItemType::Undo:
            return Feature_ITEM_STATUS::STATUS_ITEM_NAME::_undo;
        case ItemType::Hint:
            return Feature_ITEM_STATUS::STATUS_ITEM_NAME::_hint;
        case ItemType::Shuffle:
            return Feature_ITEM_STATUS::STATUS_ITEM_NAME::_shuffle;
        case ItemType::AddSlot:
            return Feature_ITEM_STATUS::STATUS_ITEM_NAME::_addSlot;
        default:
            return Feature_ITEM_STATUS::STATUS_ITEM_NAME::NONE;
    }
}

// The counts come in as text so that AddSlot, which has no stock, can send empty ones.
void LogItem(Feature_ITEM_STATUS::ACTION_NAME action, ItemType type, std::string previous,
             std::string current) {
    Feature_ITEM_STATUS event;
    event.action_name = action;
    event.status_item_position = Position();
    event.status_item_name = ItemName(type);
    event.status_previous_count = std::move(previous);
    event.status_current_count = std::move(current);
    Analytics::Tracker::LogEvent(event);
}
}  // namespace

void GameCoreAPI::IncreaseFinance(FinanceType financeType, SafeInt amount, const std::string& descriptsion) {
    IncreaseFinanceVia(financeType, amount, descriptsion, false, nullptr);
}

void GameCoreAPI::IncreaseFinanceWithEffect(FinanceType financeType, SafeInt amount,
                                            const std::string& descriptsion) {
    IncreaseFinanceVia(financeType, amount, descriptsion, true, nullptr);
}

void GameCoreAPI::IncreaseFinanceWithEffect(FinanceType financeType, SafeInt amount, engine::Vec3 startPos,
                                            const std::string& descriptsion) {
    IncreaseFinanceVia(financeType, amount, descriptsion, true, &startPos);
}

// The shared path of the three public increases. startPos matters only with withEffect; null picks
// the manager's overload without a position.
void GameCoreAPI::IncreaseFinanceVia(FinanceType financeType, SafeInt& amount,
                                     const std::string& descriptsion, bool withEffect,
                                     const engine::Vec3* startPos) {
    const int value = amount.Value();
    FinanceManager* finance = FinanceManager::Instance();
    FinanceElementData* element = AcceptedElement(finance, financeType, value);
    if (!element) return;
    // Read before the change, because the element holds just the present balance and the event
    // needs the old one as well.
    const int previous = element->Value();
    if (!withEffect)
        finance->IncreaseFinance(financeType, value);
    else if (startPos)
        finance->IncreaseFinanceWithEffect(financeType, value, *startPos);
    else
        finance->IncreaseFinanceWithEffect(financeType, value);
    if (!IsLoggedCurrency(financeType)) return;
    // Read back from the element instead of added up here, so the user property and the event
    // carry the balance the manager really holds.
    const int current = element->Value();
    USER_PROPERTIES property;
    property.user_properties = financeType == FinanceType::Coin
                                   ? Analytics::USER_PROPERTIES_TYPE::hardcurrency_coin
                                   : Analytics::USER_PROPERTIES_TYPE::hardcurrency_star;
    property.value = std::to_string(current);
    Analytics::Tracker::SetUserProperties(property);
    LogCurrency(Feature_HARD_CURRENCY::ACTION_NAME::_in, financeType, descriptsion, previous, current);
}

bool GameCoreAPI::DecreaseFinance(FinanceType financeType, SafeInt amount, const std::string& descriptsion) {
    const int value = amount.Value();
    FinanceManager* finance = FinanceManager::Instance();
    FinanceElementData* element = AcceptedElement(finance, financeType, value);
    if (!element) return false;
    const int previous = element->Value();
    // The manager decides whether the balance is enough. Its refusal returns before the logging,
    // so an event is sent only for a payment that went through.
    if (!finance->DecreaseFinance(financeType, value)) return false;
    if (IsLoggedCurrency(financeType))
        LogCurrency(Feature_HARD_CURRENCY::ACTION_NAME::_out, financeType, descriptsion, previous,
                    element->Value());
    return true;
}

void GameCoreAPI::IncreaseItem(ItemType itemType, SafeInt amount) {
    const int value = amount.Value();
    if (value < 0) {
        engine::Log::Warning(std::string(kLogNegativeItem) + std::to_string(value));
        return;
    }
    // Leaves before the record is looked up, so a zero gives neither a warning nor an event.
    if (value == 0) return;
    GameCoreData* core = GameCoreData::Instance();
    if (!core) {
        engine::Log::Warning(kLogNoRecord);
        return;
    }
    SafeInt* count = ItemCount(*core, itemType);
    // Kinds without a stock in the record, AddSlot among them, are dropped here without a log
    // line.
    if (!count) return;
    const int previous = count->Value();
    // Added as long long because int overflow is undefined. With a 32-bit int, 2147483600 held
    // plus 100 gives 2147483700, which is capped to 2147483647; the event then reports the capped
    // count.
    long long sum = static_cast<long long>(previous) + value;
    if (sum > std::numeric_limits<int>::max()) {
        engine::Log::Warning(kLogItemCapped);
        sum = std::numeric_limits<int>::max();
    }
    count->SetValue(static_cast<int>(sum));
    LogItem(Feature_ITEM_STATUS::ACTION_NAME::_in, itemType, std::to_string(previous), std::to_string(sum));
}

bool GameCoreAPI::DecreaseItem(ItemType itemType, SafeInt amount) {
    const int value = amount.Value();
    if (value < 0) {
        engine::Log::Warning(std::string(kLogNegativeItem) + std::to_string(value));
        return false;
    }
    // Handled before the record is fetched, so it succeeds even when there is no player record.
    if (itemType == ItemType::AddSlot) {
        // The extra slot is paid by an ad, not from a stock; only the use is reported.
        LogItem(Feature_ITEM_STATUS::ACTION_NAME::_out, itemType, "", "");
        return true;
    }
    GameCoreData* core = GameCoreData::Instance();
    SafeInt* count = core ? ItemCount(*core, itemType) : nullptr;
    if (!count) {
        // A null count has two causes, and only the missing record is worth a warning; a kind
        // without a stock just returns false.
        if (!core) engine::Log::Warning(kLogNoRecord);
        return false;
    }
    const int previous = count->Value();
    // Using up the whole stock is allowed: with 3 held, taking 3 leaves 0, while taking 4 returns
    // false and changes nothing.
    if (previous < value) return false;
    count->SetValue(previous - value);
    LogItem(Feature_ITEM_STATUS::ACTION_NAME::_out, itemType, std::to_string(previous),
            std::to_string(previous - value));
    return true;
}

int GameCoreAPI::SetBonus() {
    bonusIndex += 1;
    // Past the end the walk goes back to bonusLockIndex, not to the start. After a ResetBonus the
    // calls give 2, 2, 2, 3, 2, 2, 2, 4, 2, 2, 2, 5 and from then on repeat entries 8 to 11: 2, 2,
    // 2, 5.
    if (bonusIndex >= static_cast<int>(bonusParam.size())) bonusIndex = bonusLockIndex;
    bonusValue = bonusParam[static_cast<size_t>(bonusIndex)];
    return bonusValue.Value();
}

int GameCoreAPI::SetBonus(int value) {
    // Leaves bonusIndex alone, so a later SetBonus() goes on from where the walk stood.
    bonusValue = value;
    return bonusValue.Value();
}

int GameCoreAPI::GetBonus() {
    return bonusValue.Value();
}

void GameCoreAPI::ResetBonus() {
    // It is -1 because SetBonus() steps before it reads, so the next call lands on entry 0.
    // bonusValue keeps its old value until then.
    bonusIndex = -1;
}
