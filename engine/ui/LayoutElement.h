#pragma once

#include "engine/core/Component.h"
#include "engine/core/VisualDigest.h"

namespace engine::ui {

// Sizes a child asks of its layout group; negative values are unset.
class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    uint64_t VisualState() const override {
        return VisualDigest()
            .Add(ignoreLayout)
            .Add(minWidth)
            .Add(minHeight)
            .Add(preferredWidth)
            .Add(preferredHeight)
            .Add(flexibleWidth)
            .Add(flexibleHeight)
            .Value();
    }
};

}  // namespace engine::ui
