#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips its children to its object's rect, with no graphic of its own needed.
class RectMask2D : public Component {};

}  // namespace engine::ui
