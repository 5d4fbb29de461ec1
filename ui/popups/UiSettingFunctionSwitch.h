#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/popups/UiSettingFunction.h"

namespace GameFlows::Main::UI {

// A multi-state switch: one look per state, a tap moves to the next state and wraps.
class UiSettingFunctionSwitch : public UiSettingFunction {
  public:
    engine::Event<int> onValueChangeInt;
    std::vector<engine::Ref<engine::GameObject>> stateObjs;

    int Value() const { return value; }
    void InitValue(bool /*v*/) override {}
    void InitValue(int v);
    void OnValueChange();
    void OnClick_Bt();

    // A row with a title on the left and a wide button cycling through the named looks.
    static UiSettingFunctionSwitch* BuildRow(engine::GameObject* parent, const std::string& name,
                                             const std::string& title,
                                             std::initializer_list<const char*> states, float y);

  private:
    void ShowLooks();
    int value = 0;
};

}  // namespace GameFlows::Main::UI
