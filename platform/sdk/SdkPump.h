#pragma once

#include "engine/core/Component.h"

namespace platform::sdk {

// Gives the outside services their per-frame turn (collector uploads). One persistent object of
// the first scene carries it.
class SdkPump : public engine::Component {
  public:
    void Update() override;
    // The same turn, for code that runs without a scene.
    static void UpdateAll();
};

}  // namespace platform::sdk
