#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace GameFlows::Main::UI {

// Base of the setting controls (on/off and multi-state): shows a stored value without telling
// anyone (InitValue) and raises onValueChange when the player changes it.
class UiSettingFunction : public engine::Component {
  public:
    engine::Event<bool> onValueChange;

    virtual void InitValue(bool /*value*/) {}
    virtual void OnValueChange(bool value) { onValueChange.Invoke(value); }
};

}  // namespace GameFlows::Main::UI
