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

  protected:
    void LateAwake() override {}

  private:
    std::shared_ptr<::ChestData> chestData;
};
