/*
 * Declares the object that the rest of the game drives through IGameplayController. Calls come in
 * a fixed order: create a level, start it, play with boosters and pointer events, then win or
 * lose. The private fields carry the state between those calls, and the finished result is read
 * back through the interface.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/SingletonAbstract.h"
#include "gamecore/records/GameplayData.h"
#include "gameplay/controller/GameplayEndGameResult.h"
#include "gameplay/controller/IGameplayController.h"

namespace Gameplays::Zorvik {

class GameplayLevelController;

// The tile-matching mode's controller: level lookup, the mode's saved progress, the booster
// counters of a level, the result of the last finished level and the in-level ad tick. The
// board and rules are its level controller's.
class GameplayController : public SingletonAbstract<GameplayController>,
                           public MyManager::Gameplay::IGameplayController {
  public:
    // Lower bound for the random pick, as a zero-based index: 300 is the text named "Level 301".
    static constexpr int minLevelRandom = 300;
    // A count, so the valid indices run from 0 to 737.
    static constexpr int kTotalLevelCurrentSet = 738;
    static constexpr int kTotalLevelOlderSet = 1227;
    static constexpr const char* kLevelModeKey = "GameplayNormal_LevelMode";
    static constexpr const char* kLevelFolderCurrent = "Zorvik/levels 1New/";
    static constexpr const char* kLevelFolderOlder = "Zorvik/levels/";

    // Editor fields.
    ::MyManager::Gameplay::GameplayType gameplayType = ::MyManager::Gameplay::GameplayType::Normal;
    // Not owned, and may be null: a build then fails, boosters are unavailable and pointer events
    // are dropped.
    GameplayLevelController* levelController = nullptr;

    // --- level lookup
    std::string GetLevelAssetDir(int levelIndex);
    std::optional<std::string> GetLevelAsset(int levelIndex);
    std::string GetLevelAssetName(int levelIndex) const;
    int TotalLevel() const { return totalLevel; }
    // Changes which indices count as available, but not the size of the progress list, which is
    // set in LateStart.
    void TotalLevel(int value) { totalLevel = value; }
    bool IsLevelCreated() const { return isLevelCreated; }
    bool CanShowAdsInGame() const { return canShowAdsInGame; }
    bool PauseTime() const { return pauseTime; }

    // --- IGameplayController
    ::MyManager::Gameplay::GameplayType GameplayType() const override { return gameplayType; }
    ::MyManager::Gameplay::GameplayDataAbstract* GameplayDataAbstract() override {
        // Null until LateStart has run. The pointer does not own the record, so callers must not
        // delete it.
        return gameplayData.get();
    }
    // Refers to a member that the next counted win or loss overwrites; copy it to keep it longer.
    const ::MyManager::Gameplay::GameplayEndGameResult& GameplayEndGameResult() const override {
        return gameplayEndGameResult;
    }
    int Item_Undo() const override { return item_Undo; }
    void Item_Undo(int value) override { item_Undo = value; }
    int Item_Hint() const override { return item_Hint; }
    void Item_Hint(int value) override { item_Hint = value; }
    int Item_Shuffle() const override { return item_Shuffle; }
    void Item_Shuffle(int value) override { item_Shuffle = value; }
    bool IsAvaliableLevelIndex(int levelIndex) const override;
    // Every level is open in this mode, whatever the index, so this is no range check;
    // IsAvaliableLevelIndex is.
    bool IsUnlockLevelIndex(int) const override { return true; }
    int GetLevelRequire(int) const override { return 0; }
    int GetRandomLevelIndex() const override;
    bool CreateLevel(int levelIndex) override;
    bool CreateDailyChallengeLevel(const std::string& levelText) override;
    void ClearLevel() override;
    void StartGame() override;
    void PauseGame() override { pauseTime = true; }
    void ResumeGame() override { pauseTime = false; }
    void WinGame() override;
    void LoseGame(::MyManager::Gameplay::LoseReason loseReason) override;
    void EndGame() override;
    void ReviveGame() override;
    bool CanUndo() override;
    void Undo() override;
    bool CanHint() override;
    void Hint() override;
    bool CanShuffle() override;
    void Shuffle() override;
    void OnPointerDown(engine::Vec2 screenPos) override;
    void OnPointerUp() override;
    void OnPointerBeginDrag() override {}
    void OnPointerDrag(engine::Vec2 screenPos) override;
    void OnPointerEndDrag() override {}

    void LateStart() override;
    // The in-level ad tick.
    void Update() override;

    static constexpr const char* kLogLevelTextNotFound = "Level text not found: ";
    static constexpr const char* kLogStartWithoutLevel = "StartGame: no level was created";

  protected:
    void LateAwake() override;

  private:
    // Takes an optional so that a failed asset lookup can be passed straight in and reported with
    // its origin.
    bool BuildLevel(const std::optional<std::string>& text, const std::string& origin);
    float PlayTime() const;
    ::MyManager::Gameplay::GameplayEndGameResult MakeResult(bool win) const;

    // Zero-based index of the last normal level asked for; daily levels leave it unchanged.
    int levelIndex = 0;
    // A double, so that fractions of a second survive a long session; PlayTime narrows only the
    // difference to float.
    double startPlayTime = 0;
    int item_Undo = 0;
    int item_Hint = 0;
    int item_Shuffle = 0;
    int totalLevel = 0;
    ::MyManager::Gameplay::GameplayEndGameResult gameplayEndGameResult;
    // Shared with the core data when that exists, so both see the same progress.
    std::shared_ptr<GameplayData> gameplayData;
    std::string stringBuilder;
    bool canShowAdsInGame = false;
    // True from the outset, so no ad tick runs before StartGame; every win, loss or pause sets it
    // again.
    bool pauseTime = true;
    // True only after a successful build; StartGame does nothing but log a warning without it.
    bool isLevelCreated = false;
};

}  // namespace Gameplays::Zorvik
