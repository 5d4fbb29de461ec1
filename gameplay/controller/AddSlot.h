#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The add-slot button beside the tray: it pops in a little after a level is created and stays
// away once the slot is granted.
class AddSlot : public engine::Component {
  public:
    engine::Transform* addSlotBt = nullptr;
    engine::GameObject* addSlotFx = nullptr;

    void SetActive(bool active);
    bool IsButtonShown() const;

    static constexpr float kPopInDelay = 1.25f;
    static constexpr float kPopInTime = 0.25f;
    static constexpr float kPopInOvershoot = 5;
    // The button's side (tray holder units) and how far it stands in from the extra slot's
    // marker, which lies at the canvas's edge.
    static constexpr float kButtonSize = 0.76f;
    static constexpr float kButtonInset = 0.1f;

  private:
    engine::Task<void> IESetActive();
    int ieSetActive = 0;
};
