#pragma once

#include <memory>

#include "gamecore/records/GameplayData.h"

// Placeholder of the player record: only the sub-record the gameplay uses. The player-record
// issue completes it (the other sub-records, loading and saving through its manager).
class GameCoreData {
  public:
    std::shared_ptr<Gameplays::Zorvik::GameplayData> gameplayData;

    // The record held by the record manager; none before it is loaded.
    static GameCoreData* Instance();
    static void SetInstance(GameCoreData* record);
};
