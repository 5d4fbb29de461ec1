#pragma once

#include "engine/core/Component.h"
#include "engine/core/VisualDigest.h"

namespace engine::ui {

// Clips its children to its object's rect (the rect's bounds on the canvas). The graphic on
// the mask's own object is drawn only when showMaskGraphic is set; it still takes the pointer.
class Mask : public Component {
  public:
    bool showMaskGraphic = true;

    uint64_t VisualState() const override { return VisualDigest().Add(showMaskGraphic).Value(); }
};

}  // namespace engine::ui
