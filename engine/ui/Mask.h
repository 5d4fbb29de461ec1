#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips its children to its object's rect (the rect's bounds on the canvas). The graphic on
// the mask's own object is drawn only when showMaskGraphic is set; it still takes the pointer.
class Mask : public Component {
  public:
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
