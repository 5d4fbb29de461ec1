#pragma once

#include "engine/core/Component.h"

namespace GameFlows::Main {

// An empty authors' component: reads a key every frame and does nothing with it.
class Demo : public engine::Component {
  public:
    void Update() override;
};

}  // namespace GameFlows::Main
