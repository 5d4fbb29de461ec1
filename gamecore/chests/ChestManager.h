#pragma once

#include <memory>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/chests/ChestData.h"

// Placeholder of the level-chest manager: only the late start of the core start-up, which takes its
// sub-record from the player record (made when absent). Its own issue completes it (requirements, opening and
// reward rolls).
class ChestManager : public SingletonAbstract<ChestManager> {
  public:
    void LateStart() override;

    ::ChestData* ChestData() const { return chestData.get(); }
    // Wins needed for the next chest: 4, 8, 4, 8, ... by chests opened.
    int GetLevelChest_Require() const;
    bool CanOpen_LevelChest() const;
    // A newly won level counts toward the level chest: one win, capped at the requirement.
    void Increase_LevelChest();
    int LevelChestIncreases() const { return levelChestIncreases; }

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::ChestData> chestData;
    int levelChestIncreases = 0;
};
