#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vec.h"
#include "engine/render/EventQueue.h"
#include "engine/render/WindowEvent.h"

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, y down
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// The pointer, wheel and key state of one world, moved on at the start of every frame from the
// window's events (or the events a test pushes). Screen positions are output pixels, y down,
// like the camera's screen points.
class InputSystem {
  public:
    static InputSystem* Current();

    void Attach(World& world, const std::shared_ptr<InputSystem>& self);

    // Window backend and tests push here; the next frame takes them in order.
    void Push(const WindowEvent& event) { queue_.Push(event); }
    EventQueue& queue() { return queue_; }

    // Drains the queue into this frame's state, once a frame: the world's input hook calls it,
    // and so does the event system before it routes, whichever comes first.
    void Update();

    // Mouse buttons: 0 left, 1 right, 2 middle. The first touch drives button 0 as well, as
    // on a phone.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 mousePosition() const { return mouse_; }
    Vec2 mouseScrollDelta() const { return wheel_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // A touch that is not there reads as an ended one at the origin.
    Touch GetTouch(int index) const;
    bool GetKeyDown(Key key) const;
    bool anyKeyDown() const { return anyKeyDown_; }

    // This frame's pointer and wheel events, in order; the event system routes them.
    const std::vector<WindowEvent>& FrameEvents() const { return frameEvents_; }

    // Raised once per back key press (Escape, a phone's back button).
    Event<> backPressed;

  private:
    void Take(const WindowEvent& e);
    static int ButtonOf(int pointerId) { return pointerId < 0 ? -pointerId - 1 : 0; }

    EventQueue queue_;
    std::vector<WindowEvent> frameEvents_;
    std::array<bool, 3> held_{};
    std::array<bool, 3> down_{};
    std::array<bool, 3> up_{};
    Vec2 mouse_;
    Vec2 wheel_;
    std::vector<Touch> touches_;
    std::vector<Key> keysDown_;
    bool anyKeyDown_ = false;
    int64_t updatedFrame_ = -1;
};

}  // namespace engine
