#pragma once

#include <array>
#include <string>

#include "engine/math/Vec.h"
#include "framework/security/safevalue/SafeInt.h"
#include "gamecore/finance/FinanceType.h"
#include "gamecore/inventory/ItemType.h"

// The one way screens, pop-ups and rewards change currencies and boosters: checks the amount,
// applies it and reports it to analytics with the name of the screen on top.
class GameCoreAPI {
  public:
    using SafeInt = MyManager::Security::SafeValue::SafeInt;

    // Coins and stars a won level pays; the gameplay sets CoinPerGame.
    inline static SafeInt CoinInGame{0};
    inline static SafeInt CoinPerGame{10};
    inline static SafeInt StarInGame{0};

    static void IncreaseFinance(FinanceType financeType, SafeInt amount,
                                const std::string& descriptsion = "");
    // The shown balance catches up through the coin-fly effect.
    static void IncreaseFinanceWithEffect(FinanceType financeType, SafeInt amount,
                                          const std::string& descriptsion = "");
    static void IncreaseFinanceWithEffect(FinanceType financeType, SafeInt amount, engine::Vec3 startPos,
                                          const std::string& descriptsion = "");
    // False when the balance is short or the amount is refused; nothing changes then.
    static bool DecreaseFinance(FinanceType financeType, SafeInt amount,
                                const std::string& descriptsion = "");
    static void IncreaseItem(ItemType itemType, SafeInt amount);
    // False when the count is short, the amount is refused or the kind is not a booster.
    static bool DecreaseItem(ItemType itemType, SafeInt amount);

    // The win screen's bonus multiplier.
    static int SetBonus();
    static int SetBonus(int bonusValue);
    static int GetBonus();
    static void ResetBonus();

    static constexpr int bonusLockIndex = 8;
    static constexpr std::array<int, 12> bonusParam{2, 2, 2, 3, 2, 2, 2, 4, 2, 2, 2, 5};

    static constexpr const char* kLogNegativeFinance = "GameCoreAPI: negative currency amount refused: ";
    static constexpr const char* kLogNegativeItem = "GameCoreAPI: negative item amount refused: ";
    static constexpr const char* kLogNoFinance = "GameCoreAPI: no finance manager, currency change dropped";
    static constexpr const char* kLogNoRecord = "GameCoreAPI: no player record, item change dropped";
    static constexpr const char* kLogItemCapped = "GameCoreAPI: item count capped at its maximum";

  private:
    static void IncreaseFinanceVia(FinanceType financeType, SafeInt& amount, const std::string& descriptsion,
                                   bool withEffect, const engine::Vec3* startPos);

    inline static SafeInt bonusValue;
    inline static int bonusIndex = 0;
};
