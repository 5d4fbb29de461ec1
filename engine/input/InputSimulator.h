#pragma once

#include "engine/math/Vec.h"
#include "engine/render/WindowEvent.h"

namespace engine {

class World;

// Pushes pointer and key events into the current world's input, as a window would; the next
// frame takes them. The Tap and Drag helpers also step the world. For tests and tools.
class InputSimulator {
  public:
    static void Push(const WindowEvent& e);
    static void PointerDown(Vec2 screen, int pointerId = -1);
    static void PointerMove(Vec2 screen, int pointerId = -1, bool pressed = true);
    static void PointerUp(Vec2 screen, int pointerId = -1);
    static void Wheel(Vec2 screen, Vec2 delta);
    static void KeyDown(Key key);

    // Press, a frame, release, a frame.
    static void TapScreen(World& world, Vec2 screen);
    // A point in canvas units (y up from the canvas's bottom-left).
    static void TapCanvas(World& world, Vec2 canvas);
    // A point of the world, through the main camera.
    static void TapWorld(World& world, Vec3 point);
    // Press at from, move in `steps` frames to to, release; canvas units.
    static void DragCanvas(World& world, Vec2 from, Vec2 to, int steps = 5);
    // The back key, and a frame.
    static void PressBack(World& world);
};

}  // namespace engine
