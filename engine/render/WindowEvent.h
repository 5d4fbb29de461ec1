#pragma once

#include "engine/math/Vec.h"

namespace engine {

enum class WindowEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    Resized,
    // The window's pixels were lost (uncovered, mapped again): it must be drawn anew.
    Exposed,
    FocusGained,
    FocusLost,
    Minimised,
    Restored,
    QuitRequested,
    LowMemory,
};

// Keys the game reacts to; Escape (and a phone's back button) is Back.
enum class Key { Other, Back, Screenshot };

enum class PointerKind { Mouse, Touch };

// A backend-neutral window event. Pointer ids: the mouse buttons are -1 (left), -2 (right),
// -3 (middle), and a mouse move is -1; touches get small ids from 0 in order of contact, reused
// once lifted. Positions are window pixels.
struct WindowEvent {
    WindowEventType type = WindowEventType::PointerMove;
    PointerKind pointerKind = PointerKind::Mouse;
    int pointerId = 0;
    Vec2 position{};
    // Move: a button or finger is down.
    bool pressed = false;
    // Wheel: scroll amount, y up and x right.
    Vec2 wheel{};
    Key key = Key::Other;
    // Resized: the new window size.
    int width = 0;
    int height = 0;
};

}  // namespace engine
