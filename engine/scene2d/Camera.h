#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace engine {

// An orthographic camera looking along +z. orthographicSize is half the visible height in
// world units. It draws into the same letterboxed rect as the portrait reference canvas, so the
// board and the UI stay one picture in any window shape: the aspect is the canvas's.
class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromRGBA8(30, 30, 40);
    int depth = 0;

    static Camera* main();
    // Output size in pixels (the window or offscreen frame); set by the renderer.
    static void SetOutputSize(int w, int h);
    static Vec2 OutputSize();
    // Where the camera's view lies on the output, in pixels (y down).
    static Rect Viewport();

    float aspect() const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;  // screen: pixels, origin top-left
    Vec2 WorldToScreenPoint(Vec3 world) const;
    float PixelsPerUnit() const;

    void OnEnable() override;
    uint64_t VisualState() const override;

    void OnDisable() override;
};

}  // namespace engine
