#pragma once

#include <string>

namespace Analytics {

// What the level flow knows about a level at one of its four reported moments.
struct LevelReport {
    // Normal levels: the level number (index + 1); daily challenge: the date "dd MM yyyy".
    std::string level;
    // Daily challenge only: the mode text of the loaded level.
    std::string levelMode;
    int playCount = 0;
    float durationSeconds = 0;
    bool win = false;
    bool lostOnTime = false;
    bool revivedWithCoins = false;
    int undoUsed = 0;
    int hintUsed = 0;
    int shuffleUsed = 0;
};

}  // namespace Analytics
