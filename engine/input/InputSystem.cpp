/*
 * Turns queued window events into state that stays steady for a frame. The Input hook calls
 * Update, which clears last frame's presses, releases, wheel and keys, ages the touches, and then
 * drains the queue through Take. Held buttons and the mouse position carry over between frames.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/WorldService.h"

namespace engine {

InputSystem* InputSystem::Current() {
    return WorldService<InputSystem>::Get();
}

void InputSystem::Attach(World& world, const std::shared_ptr<InputSystem>& self) {
    // The hook's copy of the pointer keeps the system alive, since WorldService holds it weakly.
    world.AddHook(FramePhase::Input, [self] { self->Update(); });
}

bool InputSystem::GetMouseButton(int button) const {
    return button >= 0 && button < 3 && held_[static_cast<size_t>(button)];
}
bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && down_[static_cast<size_t>(button)];
}
bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && up_[static_cast<size_t>(button)];
}
Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{0, {}, {}, TouchPhase::Ended};
    return touches_[static_cast<size_t>(index)];
}

bool InputSystem::GetKeyDown(Key key) const {
    return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void InputSystem::Update() {
    // A second call in the same frame would wipe presses the game has not read yet.
    if (updatedFrame_ == Time::frameCount()) return;
    updatedFrame_ = Time::frameCount();
    down_.fill(false);
    up_.fill(false);
    wheel_ = {};
    keysDown_.clear();
    anyKeyDown_ = false;
    frameEvents_.clear();
    // Lifted fingers leave the list a frame after their Ended phase; the rest rest.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    WindowEvent e;
    while (queue_.Pop(e))
        Take(e);
}

void InputSystem::Take(const WindowEvent& e) {
    switch (e.type) {
        case WindowEventType::PointerDown:
        case WindowEventType::PointerMove:
        case WindowEventType::PointerUp:
        case WindowEventType::Wheel:
            // Pointer and wheel events are also kept whole, in order of arrival; keys are not.
            frameEvents_.push_back(e);
            break;
        default:
            break;
    }
    const bool touch = e.pointerKind == PointerKind::Touch;
    // A phone reports its first finger as the mouse; so do we.
    const bool drivesMouse = !touch || e.pointerId == 0;
    // Keeps the index inside the three button slots whatever the pointer id.
    const size_t button = static_cast<size_t>(std::clamp(ButtonOf(e.pointerId), 0, 2));
    switch (e.type) {
        case WindowEventType::PointerDown:
            if (drivesMouse) {
                mouse_ = e.position;
                held_[button] = true;
                // A press and release in one frame leave both down_ and up_ set, with held_ false.
                down_[button] = true;
            }
            if (touch) touches_.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
            break;
        case WindowEventType::PointerMove:
            if (drivesMouse) mouse_ = e.position;
            if (touch)
                for (Touch& t : touches_)
                    if (t.fingerId == e.pointerId && t.phase != TouchPhase::Ended) {
                        // Several moves in a frame add up: from 10 to 14 to 20 gives 4 + 6 = 10.
                        t.deltaPosition += e.position - t.position;
                        t.position = e.position;
                        // A finger that lands and moves in one frame still reads Began, so its
                        // start is not missed.
                        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                    }
            break;
        case WindowEventType::PointerUp:
            if (drivesMouse) {
                mouse_ = e.position;
                held_[button] = false;
                up_[button] = true;
            }
            if (touch)
                for (Touch& t : touches_)
                    if (t.fingerId == e.pointerId) {
                        t.position = e.position;
                        // The touch stays listed for the rest of this frame so the game can see it
                        // end; the next Update removes it.
                        t.phase = TouchPhase::Ended;
                    }
            break;
        case WindowEventType::Wheel:
            wheel_ += e.wheel;
            break;
        case WindowEventType::KeyDown:
            anyKeyDown_ = true;
            keysDown_.push_back(e.key);
            // Runs listeners in the middle of the drain: the key already reads as down, but later
            // events in the queue are not applied yet.
            if (e.key == Key::Back) backPressed.Invoke();
            break;
        default:
            break;
    }
}

}  // namespace engine
