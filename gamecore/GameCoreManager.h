#pragma once

#include "engine/core/Event.h"
#include "framework/core/DontDestroySingletonAbstract.h"

// Starts the managers of the player's progress and economy, in a fixed order, once the player
// record is loaded; saves the record on every save event of the application manager.
class GameCoreManager : public DontDestroySingletonAbstract<GameCoreManager> {
  public:
    void Start() override;
    // Inventory (with the reward manager), finance, picture puzzles, unlimited rewards, daily
    // challenge, themes, chests.
    void LateStart() override;
    void OnDestroy() override;

  protected:
    void LateAwake() override {}

  private:
    void OnSaveGameDatas();

    engine::Subscription saveSubscription;
};
