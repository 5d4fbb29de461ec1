/*
 * Pulls events from SDL, translates them one by one and pushes the results onto the engine's
 * queue. Mouse and fingers become the same pointer events, told apart by id and kind. Between
 * events it remembers the focus state, the last mouse position, the window size and which finger
 * holds which id, and the later translations depend on these. Events it has no case for are
 * dropped.
 */
#include "engine/render/sdl/WindowEvents.h"

#include <SDL2/SDL.h>

#include <set>

namespace engine {

namespace {

// Mouse buttons take negative ids so they cannot clash with fingers, which count up from 0. The
// result 0 means a button that is not passed on.
int MouseButtonId(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return -1;
        case SDL_BUTTON_RIGHT:
            return -2;
        case SDL_BUTTON_MIDDLE:
            return -3;
        default:
            return 0;
    }
}

WindowEvent Simple(WindowEventType type) {
    WindowEvent event;
    event.type = type;
    return event;
}

}  // namespace

WindowEvents::WindowEvents(int fallbackWidth, int fallbackHeight)
    : fallbackWidth_(fallbackWidth), fallbackHeight_(fallbackHeight) {}

void WindowEvents::Pump(EventQueue& queue) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event, queue);
}

// Returns the id the finger already holds. An unknown finger gets one only when create is set;
// otherwise the result is empty and the map stays as it was.
std::optional<int> WindowEvents::TouchPointer(int64_t finger, bool create) {
    if (auto it = touches_.find(finger); it != touches_.end()) return it->second;
    if (!create) return std::nullopt;
    // The smallest id no finger holds, as phones number their touches.
    std::set<int> taken;
    for (const auto& [other, id] : touches_)
        taken.insert(id);
    // With 0 and 2 taken, the search stops at 1.
    int id = 0;
    while (taken.count(id))
        ++id;
    touches_[finger] = id;
    return id;
}

void WindowEvents::ReleaseTouch(int64_t finger) {
    touches_.erase(finger);
}

// SDL gives finger positions as fractions of the window, so (0.5, 0.25) in an 800 by 600 window
// becomes (400, 150).
Vec2 WindowEvents::TouchPosition(uint32_t windowId, float x, float y) const {
    int w = fallbackWidth_;
    int h = fallbackHeight_;
    // An id of 0 or an unknown window leaves w and h at the fallback size.
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr)
        SDL_GetWindowSize(window, &w, &h);
    return {x * static_cast<float>(w), y * static_cast<float>(h)};
}

void WindowEvents::TranslateWindow(const SDL_Event& event, EventQueue& queue) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            WindowEvent out = Simple(WindowEventType::Resized);
            out.width = event.window.data1;
            out.height = event.window.data2;
            // Keeps the fallback in step with the window, so touches that name no window are
            // placed by its latest size.
            fallbackWidth_ = out.width;
            fallbackHeight_ = out.height;
            queue.Push(out);
            return;
        }
        case SDL_WINDOWEVENT_EXPOSED:
            queue.Push(Simple(WindowEventType::Exposed));
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // A gain while already focused is swallowed, as is a loss while unfocused, so the
            // queue sees gains and losses strictly in turn.
            if (focused_) return;
            focused_ = true;
            queue.Push(Simple(WindowEventType::FocusGained));
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!focused_) return;
            focused_ = false;
            queue.Push(Simple(WindowEventType::FocusLost));
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            queue.Push(Simple(WindowEventType::Minimised));
            return;
        case SDL_WINDOWEVENT_RESTORED:
            queue.Push(Simple(WindowEventType::Restored));
            return;
        default:
            return;
    }
}

void WindowEvents::Translate(const SDL_Event& event, EventQueue& queue) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive on their own as finger events.
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const int id = MouseButtonId(event.button.button);
            if (id == 0) return;
            WindowEvent out;
            out.type =
                event.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::PointerDown : WindowEventType::PointerUp;
            out.pointerId = id;
            out.position = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            out.pressed = event.type == SDL_MOUSEBUTTONDOWN;
            // Kept for wheel events, which take their position from here.
            mouse_ = out.position;
            queue.Push(out);
            return;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            WindowEvent out;
            out.type = WindowEventType::PointerMove;
            // Moves carry the left button's id whichever button is held; pressed is true while any
            // button is down.
            out.pointerId = -1;
            out.position = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            out.pressed = event.motion.state != 0;
            mouse_ = out.position;
            queue.Push(out);
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped wheel reports its values with the opposite sign, so a preciseY of -1 goes
            // out as 1 and the direction means the same on both settings.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            WindowEvent out;
            out.type = WindowEventType::Wheel;
            out.pointerId = -1;
            out.position = mouse_;
            out.wheel = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
            queue.Push(out);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            // Only a finger going down may claim an id. Moves and lifts have to find the one given
            // then, which keeps a touch on the same id from start to end.
            const std::optional<int> id = TouchPointer(event.tfinger.fingerId, down);
            // A move or lift of a finger whose touch began before we looked.
            if (!id) return;
            WindowEvent out;
            out.type = down                             ? WindowEventType::PointerDown
                       : event.type == SDL_FINGERMOTION ? WindowEventType::PointerMove
                                                        : WindowEventType::PointerUp;
            out.pointerKind = PointerKind::Touch;
            out.pointerId = *id;
            out.position = TouchPosition(event.tfinger.windowID, event.tfinger.x, event.tfinger.y);
            out.pressed = event.type != SDL_FINGERUP;
            // The id is already copied into the event, so it can be given up here, and the next
            // finger to go down may take the same number.
            if (event.type == SDL_FINGERUP) ReleaseTouch(event.tfinger.fingerId);
            queue.Push(out);
            return;
        }
        case SDL_KEYDOWN: {
            // SDL repeats key-down while a key is held; only the first press goes out.
            if (event.key.repeat) return;
            WindowEvent out = Simple(WindowEventType::KeyDown);
            const SDL_Keycode code = event.key.keysym.sym;
            // Escape on a keyboard and the back key on Android both arrive as Back.
            out.key = (code == SDLK_ESCAPE || code == SDLK_AC_BACK) ? Key::Back
                      : code == SDLK_F12                            ? Key::Screenshot
                                                                    : Key::Other;
            queue.Push(out);
            return;
        }
        case SDL_WINDOWEVENT:
            TranslateWindow(event, queue);
            return;
        case SDL_QUIT:
            // Closing runs the same path as on a phone: the game loses focus (and saves) first.
            if (focused_) {
                // Cleared so that a focus loss SDL reports while the window closes is not queued a
                // second time.
                focused_ = false;
                queue.Push(Simple(WindowEventType::FocusLost));
            }
            queue.Push(Simple(WindowEventType::QuitRequested));
            return;
        case SDL_APP_LOWMEMORY:
            queue.Push(Simple(WindowEventType::LowMemory));
            return;
        default:
            return;
    }
}

}  // namespace engine
