#pragma once

#include <memory>
#include <string>

#include "engine/math/Vec.h"
#include "gamecore/records/GameplayDataAbstract.h"
#include "gameplay/controller/GameplayEndGameResult.h"
#include "gameplay/controller/GameplayType.h"
#include "gameplay/controller/LoseReason.h"

namespace MyManager::Gameplay {

// What the main flow and the screens ask of a game mode's controller.
class IGameplayController {
  public:
    virtual ~IGameplayController() = default;

    virtual ::MyManager::Gameplay::GameplayType GameplayType() const = 0;
    virtual ::MyManager::Gameplay::GameplayDataAbstract* GameplayDataAbstract() = 0;
    // The progress record as the requested type, or none.
    template <class T>
    T* GetGameplayData() {
        return dynamic_cast<T*>(GameplayDataAbstract());
    }
    virtual const ::MyManager::Gameplay::GameplayEndGameResult& GameplayEndGameResult() const = 0;
    virtual int Item_Undo() const = 0;
    virtual void Item_Undo(int value) = 0;
    virtual int Item_Hint() const = 0;
    virtual void Item_Hint(int value) = 0;
    virtual int Item_Shuffle() const = 0;
    virtual void Item_Shuffle(int value) = 0;
    virtual bool IsAvaliableLevelIndex(int levelIndex) const = 0;
    virtual bool IsUnlockLevelIndex(int levelIndex) const = 0;
    virtual int GetLevelRequire(int levelIndex) const = 0;
    virtual int GetRandomLevelIndex() const = 0;
    // Both report whether a level was built; a level that fails is refused whole.
    virtual bool CreateLevel(int levelIndex) = 0;
    virtual bool CreateDailyChallengeLevel(const std::string& levelText) = 0;
    virtual void ClearLevel() = 0;
    virtual void StartGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    virtual void WinGame() = 0;
    virtual void LoseGame(::MyManager::Gameplay::LoseReason loseReason) = 0;
    virtual void EndGame() = 0;
    virtual void ReviveGame() = 0;
    virtual bool CanUndo() = 0;
    virtual void Undo() = 0;
    virtual bool CanHint() = 0;
    virtual void Hint() = 0;
    virtual bool CanShuffle() = 0;
    virtual void Shuffle() = 0;
    // The pointer in screen pixels (origin top-left), as the main flow reads it.
    virtual void OnPointerDown(engine::Vec2 screenPos) = 0;
    virtual void OnPointerUp() = 0;
    virtual void OnPointerBeginDrag() = 0;
    virtual void OnPointerDrag(engine::Vec2 screenPos) = 0;
    virtual void OnPointerEndDrag() = 0;
};

}  // namespace MyManager::Gameplay
