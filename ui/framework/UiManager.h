#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/core/SingletonAbstract.h"
#include "ui/framework/UiPanelAbstract.h"

namespace MyManager::GameUI {

// Placeholder of the panel manager: only the activity stack the economy reads for its analytics.
// The panel framework issue completes it (menus and pop-ups, open, close, switch, back, loading).
class UiManager : public SingletonAbstract<UiManager> {
  public:
    void LateStart() override { isInitialized = true; }

    // The panel on top of the activity stack, or none.
    UiPanelAbstract* GetCurrentActivityPanel() const {
        for (auto it = activity.rbegin(); it != activity.rend(); ++it)
            if (*it) return it->Get();
        return nullptr;
    }
    void AddActivityPanel(UiPanelAbstract* panel) {
        RemoveActivityPanel(panel);
        activity.emplace_back(panel);
    }
    void RemoveActivityPanel(UiPanelAbstract* panel) {
        std::erase_if(activity, [panel](const engine::Ref<UiPanelAbstract>& p) { return p.Raw() == panel; });
    }

  protected:
    void LateAwake() override {}

  private:
    std::vector<engine::Ref<UiPanelAbstract>> activity;
};

}  // namespace MyManager::GameUI
