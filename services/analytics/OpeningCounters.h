#pragma once

namespace Analytics {

// The player's counters the start of the main scene reports as user properties. The ad counts
// are not here: they come from the milestone counters, which every closed ad advances.
struct OpeningCounters {
    int openCount = 0;
    int playLevel = 0;
    double activeSeconds = 0;
    int coins = 0;
    int stars = 0;
    int purchaseCount = 0;
    bool purchased = false;
};

}  // namespace Analytics
