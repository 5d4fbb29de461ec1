#pragma once

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"
#include "gamecore/records/GameplayLevelStatus.h"

namespace MyManager::Gameplay {

// Saved progress of one level index.
class GameplayLevelData {
  public:
    GameplayLevelStatus status = GameplayLevelStatus::Lock;
    int star = 0;
    float percent = 0;
    int playTimeCount = 0;
    int winTimeCount = 0;

    GameplayLevelStatus Status() const { return status; }
    // A status never goes back down: a lost replay keeps a completed level completed.
    void Status(GameplayLevelStatus value) {
        if (static_cast<int>(value) > static_cast<int>(status)) status = value;
    }

    void WriteJson(DataSystem::JsonFieldWriter& w) const;
    void ReadJson(const DataSystem::JsonFieldReader& r);
};

}  // namespace MyManager::Gameplay
