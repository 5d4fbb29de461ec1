#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/popups/UiSettingFunction.h"

namespace GameFlows::Main::UI {

// An on/off button with a look for each state; a tap flips it.
class UiSettingFunctionButton : public UiSettingFunction {
  public:
    engine::Ref<engine::GameObject> onObj;
    engine::Ref<engine::GameObject> offObj;

    bool Value() const { return value; }
    void InitValue(bool v) override;
    void OnValueChange(bool v) override;
    void OnClick_Bt();

    // A round button with a coloured look for on and a grey one for off, captioned below.
    static UiSettingFunctionButton* Build(engine::GameObject* parent, const std::string& name,
                                          const std::string& icon, const std::string& caption, float x);

  private:
    void ShowLooks();
    bool value = false;
};

}  // namespace GameFlows::Main::UI
