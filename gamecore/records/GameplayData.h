#pragma once

#include "gamecore/records/GameplayDataAbstract.h"

namespace Gameplays::Zorvik {

// Progress of the tile-matching mode; no fields of its own.
class GameplayData : public MyManager::Gameplay::GameplayDataAbstract {
  public:
    // The record inside the player record, which the gameplay controller shares.
    static GameplayData* Instance();
};

}  // namespace Gameplays::Zorvik
