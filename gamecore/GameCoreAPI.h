#pragma once

#include "framework/security/SafeInt.h"

// Placeholder of the economy facade: only the per-game amounts the gameplay writes and reads.
// The economy issue completes it (currency and booster changes, bonus multiplier).
class GameCoreAPI {
  public:
    inline static MyManager::Security::SafeValue::SafeInt CoinInGame{0};
    inline static MyManager::Security::SafeValue::SafeInt CoinPerGame{10};
    inline static MyManager::Security::SafeValue::SafeInt StarInGame{0};
};
