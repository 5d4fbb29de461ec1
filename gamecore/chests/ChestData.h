#pragma once

#include "framework/data/JsonFieldReader.h"
#include "framework/data/JsonFieldWriter.h"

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

    void WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const;
    void ReadJson(const MyManager::DataSystem::JsonFieldReader& r);
};
