#pragma once

#include <functional>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
}  // namespace engine

namespace engine::ui {

// A texture made at run time (a video frame) in a rect. The source is asked every frame, so a
// player that swaps its texture needs no wiring.
class RawImage : public Graphic {
  public:
    std::function<Texture*()> texture;
    // Normalised part of the texture to show.
    Rect uvRect{0, 0, 1, 1};

    void Draw(UiDrawContext& ctx) override;
    // The source is asked here too: a new frame of the video is a change.
    uint64_t VisualState() const override;
};

}  // namespace engine::ui
