#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "gameplay/effects/EffectObjScr.h"

namespace GameFlows::Main::Effet {

// The coloured burst where a triple is cleared: one system per colour, one shown at a time.
class FXCollect : public MyManager::GameElements::EffectSystem::EffectObjScr {
  public:
    FXCollect() {
        deactiveObj = true;
        autoDeactive = true;
        autoDeactiveTime = 5;
    }
    // One object per FXCollectType colour, in member order.
    std::vector<engine::GameObject*> fxs;

    // Clamped to the systems there are: 7 shows the last, -1 the first.
    void SetType(int fXCollectType);
    int ShownType() const { return shownType; }

  private:
    int shownType = -1;
};

}  // namespace GameFlows::Main::Effet
