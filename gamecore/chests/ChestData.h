#pragma once

#include "framework/data/RecordFields.h"

// Level-chest progress inside the player record.
class ChestData {
  public:
    int levelChest_Amount = 0;
    int levelChest_OpenCount = 0;

    int LevelChest_Amount() const { return levelChest_Amount; }
    void SetLevelChest_Amount(int v) { levelChest_Amount = v; }
    int LevelChest_OpenCount() const { return levelChest_OpenCount; }
    void SetLevelChest_OpenCount(int v) { levelChest_OpenCount = v; }

    // The record held by the chest manager; none without one.
    static ChestData* Instance();

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("levelChest_Amount", self.levelChest_Amount);
        field("levelChest_OpenCount", self.levelChest_OpenCount);
    }
};
