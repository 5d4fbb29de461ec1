#pragma once

#include <cstddef>
#include <deque>

#include "engine/render/WindowEvent.h"

namespace engine {

// First in, first out: the window backend fills it, the frame loop drains it, tests push into it.
class EventQueue {
  public:
    void Push(const WindowEvent& event) { events_.push_back(event); }
    // False when empty.
    bool Pop(WindowEvent& event);
    bool Empty() const { return events_.empty(); }
    size_t Size() const { return events_.size(); }
    void Clear() { events_.clear(); }

  private:
    std::deque<WindowEvent> events_;
};

}  // namespace engine
