/*
 * Turns scripted gestures into the window events a real device would send. The plain calls just
 * queue an event; the Tap, Drag and PressBack helpers also step the world so the input takes it.
 * Events go to the current world's input, so the world passed to a helper must be the current one.
 */
#include "engine/input/InputSimulator.h"

#include "engine/core/World.h"
#include "engine/host/WorldService.h"
#include "engine/input/InputSystem.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
WindowEvent PointerEvent(WindowEventType type, Vec2 screen, int id, bool pressed) {
    WindowEvent e;
    e.type = type;
    // A negative id means the mouse, as with the default -1; 0 and up are fingers.
    e.pointerKind = id < 0 ? PointerKind::Mouse : PointerKind::Touch;
    e.pointerId = id;
    e.position = screen;
    e.pressed = pressed;
    return e;
}
}  // namespace

void InputSimulator::Push(const WindowEvent& e) {
    // Routing needs the event system; a world with no canvas yet still gets one.
    ui::EventSystem::current();
    // With no current world the event is dropped.
    if (InputSystem* input = InputSystem::Current()) input->Push(e);
}

void InputSimulator::PointerDown(Vec2 screen, int id) {
    Push(PointerEvent(WindowEventType::PointerDown, screen, id, true));
}
void InputSimulator::PointerMove(Vec2 screen, int id, bool pressed) {
    Push(PointerEvent(WindowEventType::PointerMove, screen, id, pressed));
}
void InputSimulator::PointerUp(Vec2 screen, int id) {
    Push(PointerEvent(WindowEventType::PointerUp, screen, id, false));
}
void InputSimulator::Wheel(Vec2 screen, Vec2 delta) {
    WindowEvent e = PointerEvent(WindowEventType::Wheel, screen, -1, false);
    e.wheel = delta;
    Push(e);
}
void InputSimulator::KeyDown(Key key) {
    WindowEvent e;
    e.type = WindowEventType::KeyDown;
    e.key = key;
    Push(e);
}

void InputSimulator::TapScreen(World& world, Vec2 screen) {
    PointerDown(screen);
    // Press and release need separate frames: taken together, the button would never read as held.
    world.Step(1.0 / 60.0);
    PointerUp(screen);
    world.Step(1.0 / 60.0);
}

void InputSimulator::TapCanvas(World& world, Vec2 canvas) {
    TapScreen(world, ui::CanvasScaler::CanvasToScreen(canvas));
}

void InputSimulator::TapWorld(World& world, Vec3 point) {
    Camera* cam = Camera::main();
    // Without a main camera there is no tap and no frame is stepped either.
    if (!cam) return;
    TapScreen(world, cam->WorldToScreenPoint(point));
}

void InputSimulator::DragCanvas(World& world, Vec2 from, Vec2 to, int steps) {
    // At least one move, which also avoids dividing by zero. With 5 steps from 0 to 100 the moves
    // land on 20, 40, 60, 80 and 100, and the whole drag takes 7 frames.
    steps = std::max(1, steps);
    PointerDown(ui::CanvasScaler::CanvasToScreen(from));
    world.Step(1.0 / 60.0);
    for (int i = 1; i <= steps; ++i) {
        Vec2 p = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        PointerMove(ui::CanvasScaler::CanvasToScreen(p));
        world.Step(1.0 / 60.0);
    }
    PointerUp(ui::CanvasScaler::CanvasToScreen(to));
    world.Step(1.0 / 60.0);
}

void InputSimulator::PressBack(World& world) {
    KeyDown(Key::Back);
    world.Step(1.0 / 60.0);
}

}  // namespace engine
