/*
 * Keeps the counters, level position and per-level list of a game mode, and names them for saving
 * through Fields. The setters store what they are given without comparing fields, so keeping
 * levelIndex, highestLevelIndex and the level list in step is up to the callers. A derived mode
 * without fields of its own inherits Fields unchanged.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "framework/security/safevalue/SafeInt.h"
#include "gamecore/records/GameplayLevelData.h"

namespace MyManager::Gameplay {

// The saved progress of one game mode, held inside the player record.
class GameplayDataAbstract {
  public:
    // Virtual, so a derived mode can be deleted through a pointer to this base.
    virtual ~GameplayDataAbstract() = default;

    // The two level indices are wrapped integers, read and written through Value and SetValue; the
    // other counters are plain.
    Security::SafeValue::SafeInt levelIndex;
    Security::SafeValue::SafeInt highestLevelIndex;
    int fakeLevelIndex = 0;
    bool isCompletedAllLevel = false;
    bool isNewGameplay = true;
    // The position in this list is the level index; the entries carry no index themselves, so
    // removing or inserting one in the middle would reassign progress.
    std::vector<GameplayLevelData> gameplayLevelDatas;
    int winTimeCount = 0;
    int loseTimeCount = 0;

    int LevelIndex() { return levelIndex.Value(); }
    void LevelIndex(int v) { levelIndex.SetValue(v); }
    int HighestLevelIndex() { return highestLevelIndex.Value(); }
    void HighestLevelIndex(int v) { highestLevelIndex.SetValue(v); }
    int FakeLevelIndex() const { return fakeLevelIndex; }
    void FakeLevelIndex(int v) { fakeLevelIndex = v; }
    bool IsCompletedAllLevel() const { return isCompletedAllLevel; }
    void IsCompletedAllLevel(bool v) { isCompletedAllLevel = v; }
    bool IsNewGameplay() const { return isNewGameplay; }
    void IsNewGameplay(bool v) { isNewGameplay = v; }
    // Returns the list itself, so callers can add entries or edit them in place.
    std::vector<GameplayLevelData>& GameplayLevelDatas() { return gameplayLevelDatas; }
    int WinTimeCount() const { return winTimeCount; }
    void WinTimeCount(int v) { winTimeCount = v; }
    int LoseTimeCount() const { return loseTimeCount; }
    void LoseTimeCount(int v) { loseTimeCount = v; }

    // The entry of a level index, or none outside the list.
    GameplayLevelData* LevelData(int index) {
        if (index < 0 || index >= static_cast<int>(gameplayLevelDatas.size())) return nullptr;
        // The pointer refers into the vector and is invalid once the list reallocates; fetch it
        // again after adding levels. With 3 entries, index 2 is the last that resolves.
        return &gameplayLevelDatas[static_cast<std::size_t>(index)];
    }

    // Visits the fields in one fixed order for const and mutable records alike. A member left out
    // here keeps its default in a freshly loaded record.
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("levelIndex", self.levelIndex);
        field("highestLevelIndex", self.highestLevelIndex);
        field("fakeLevelIndex", self.fakeLevelIndex);
        field("isCompletedAllLevel", self.isCompletedAllLevel);
        field("isNewGameplay", self.isNewGameplay);
        field("gameplayLevelDatas", self.gameplayLevelDatas);
        field("winTimeCount", self.winTimeCount);
        field("loseTimeCount", self.loseTimeCount);
    }
};

}  // namespace MyManager::Gameplay
