#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

namespace GameFlows::Main {

// Authors' button: switches between the current and the older level set.
class TestLevelModeBtScr : public engine::Component {
  public:
    static constexpr int kTotalLevelNew = 738;
    static constexpr int kTotalLevelOld = 587;

    engine::Ref<engine::ui::Text> levelModeTMP;

    void Start() override;
    void OnClick_LevelModeBt();
    // "Level New" or "Level Old", by the saved set.
    static std::string LabelText();

  private:
    void Apply();
};

}  // namespace GameFlows::Main
