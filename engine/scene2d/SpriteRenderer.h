#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/scene2d/Sprite.h"

namespace engine {

// Draws a sprite at its object's placement in world units. Higher sorting orders draw on top;
// ties go by z (nearer the camera, smaller z, on top).
class SpriteRenderer : public Component {
  public:
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    // World size override; (0, 0) uses the sprite's own size.
    Vec2 size{0, 0};

    Vec2 DrawSize() const {
        return size.x > 0 && size.y > 0 ? size : (sprite ? sprite->worldSize() : Vec2{1, 1});
    }

    // The enabled ones, so drawing never searches every component; the count changes with it.
    static const std::vector<SpriteRenderer*>& Enabled();
    static uint64_t EnabledChanges();

    void OnEnable() override;
    void OnDisable() override;
    uint64_t VisualState() const override;
};

}  // namespace engine
