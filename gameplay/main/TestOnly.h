#pragma once

#include "engine/core/Component.h"

namespace GameFlows::Main {

// Keeps its object shown only in the authors' test or record mode.
class TestOnly : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace GameFlows::Main
