#pragma once

#include "engine/core/Component.h"

namespace MyManager::GameUI {

// Placeholder of the panel base: a panel is a component on its node, named by the node. The panel
// framework issue completes it (open and close animations, back button, panel types).
class UiPanelAbstract : public engine::Component {};

}  // namespace MyManager::GameUI
