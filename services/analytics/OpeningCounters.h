#pragma once

namespace Analytics {

// What the opening report needs from above the services: the player's balances. Everything else
// comes from the settings record.
struct OpeningCounters {
    int coins = 0;
    int stars = 0;
};

}  // namespace Analytics
