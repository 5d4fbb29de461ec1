#pragma once

#include "framework/data/RecordFields.h"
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

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("status", self.status);
        field("star", self.star);
        field("percent", self.percent);
        field("playTimeCount", self.playTimeCount);
        field("winTimeCount", self.winTimeCount);
    }
};

}  // namespace MyManager::Gameplay
