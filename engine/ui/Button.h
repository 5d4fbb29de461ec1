#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vec.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Raises onClick on a tap (press and release on it without leaving the drag threshold) while
// interactable. With punchScale set, the button springs by that share of its size when tapped.
class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;
    float punchScale = 0;
    float punchDuration = 0.2f;

    void OnPointerClick(PointerEventData& e) override;
    // What a tap does, for code paths (keyboard, tests) that press the button themselves.
    void Press();
};

}  // namespace engine::ui
