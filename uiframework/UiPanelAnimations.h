#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace MyManager::GameUI {

// The open and close motions of the panels: "Open" and "Close" states reached by the triggers
// of the same names, each ending with the event that reports back to the panel. They run on
// real time, so a screen opened while the game is paused still finishes opening.
class UiPanelAnimations {
  public:
    static constexpr float kPopupOpenSeconds = 0.32f;
    static constexpr float kPopupCloseSeconds = 0.2f;
    static constexpr float kMenuOpenSeconds = 0.25f;
    static constexpr float kMenuCloseSeconds = 0.18f;

    // A dialog: pops up from a little smaller with a small overshoot, and fades.
    static std::shared_ptr<const engine::AnimatorController> Popup();
    // A full screen: fades in while settling from a slight zoom.
    static std::shared_ptr<const engine::AnimatorController> Menu();
    // Puts an animator with that controller on the panel's node.
    static engine::Animator* Attach(engine::GameObject& node,
                                    std::shared_ptr<const engine::AnimatorController> controller);
};

}  // namespace MyManager::GameUI
