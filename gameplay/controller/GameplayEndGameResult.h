/*
 * A plain record: each public field has a const getter of the matching name, and a fresh object
 * reads as no mode, level 0, not won. The getters GameplayType and LoseReason take the names of
 * the enums, so inside the class both types are spelled out from the global namespace.
 */
#pragma once

#include "gameplay/controller/GameplayType.h"
#include "gameplay/controller/LoseReason.h"

namespace MyManager::Gameplay {

// The result of the last finished level; not saved.
class GameplayEndGameResult {
  public:
    ::MyManager::Gameplay::GameplayType gameplayType = ::MyManager::Gameplay::GameplayType::None;
    int levelIndex = 0;
    bool isWinGame = false;
    bool unlockNewLevel = false;
    bool isRestartGame = false;
    bool isRandomGame = false;
    int star = 0;
    float percent = 0;
    float time = 0;
    int item_Undo = 0;
    int item_Hint = 0;
    int item_Shuffle = 0;
    ::MyManager::Gameplay::LoseReason loseReason = ::MyManager::Gameplay::LoseReason::None;

    ::MyManager::Gameplay::GameplayType GameplayType() const { return gameplayType; }
    // Getters return by value, so what a caller keeps does not follow later writes to the fields.
    int LevelIndex() const { return levelIndex; }
    bool IsWinGame() const { return isWinGame; }
    bool UnlockNewLevel() const { return unlockNewLevel; }
    bool IsRestartGame() const { return isRestartGame; }
    bool IsRandomGame() const { return isRandomGame; }
    int Star() const { return star; }
    float Percent() const { return percent; }
    float Time() const { return time; }
    int Item_Undo() const { return item_Undo; }
    int Item_Hint() const { return item_Hint; }
    int Item_Shuffle() const { return item_Shuffle; }
    ::MyManager::Gameplay::LoseReason LoseReason() const { return loseReason; }
};

}  // namespace MyManager::Gameplay
