#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Sizes its own rect to its content (a layout group's children, a text) every UI pass.
class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit();
    uint64_t VisualState() const override;
};

}  // namespace engine::ui
