#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false one always is once any was.
class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns the others off (raising their events).
    void NotifyToggleOn(Toggle* t);
    bool AnyTogglesOn() const;
    Toggle* ActiveToggle() const;
    // Whether t is on and no other toggle of the group is.
    bool OnlyOneOn(const Toggle* t) const;
    void SetAllTogglesOff();

  private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine::ui
