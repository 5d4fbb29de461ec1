#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/render/EventQueue.h"

union SDL_Event;

namespace engine {

// Turns SDL's window, mouse, touch and key events into the engine's own.
class WindowEvents {
  public:
    // fallbackWidth/Height: window size for placing touches when SDL cannot name the window.
    WindowEvents(int fallbackWidth, int fallbackHeight);

    // Drains SDL's queue.
    void Pump(EventQueue& queue);
    void Translate(const SDL_Event& event, EventQueue& queue);

    bool HasFocus() const { return focused_; }

  private:
    std::optional<int> TouchPointer(int64_t finger, bool create);
    void ReleaseTouch(int64_t finger);
    Vec2 TouchPosition(uint32_t windowId, float x, float y) const;
    void TranslateWindow(const SDL_Event& event, EventQueue& queue);

    int fallbackWidth_;
    int fallbackHeight_;
    bool focused_ = false;
    Vec2 mouse_;
    std::map<int64_t, int> touches_;
};

}  // namespace engine
