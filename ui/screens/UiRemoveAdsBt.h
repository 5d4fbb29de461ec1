#pragma once

#include "engine/core/Component.h"

namespace GameFlows::Main::UI {

// On a remove-ads button: once ads are removed the button hides for good. Checks every second of
// real time, so it also works while the game is paused.
class UiRemoveAdsBt : public engine::Component {
  public:
    static constexpr double kTickSeconds = 1.0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    // The running tick; cleared when the component is disabled.
    struct Disposables {
        bool ticking = false;
        double elapsed = 0;
        void Clear() { *this = {}; }
    } disposables;
};

}  // namespace GameFlows::Main::UI
