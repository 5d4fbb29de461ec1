/*
 * Hands out window events oldest first; on an empty queue the caller's event is left untouched.
 */
#include "engine/render/EventQueue.h"

namespace engine {

bool EventQueue::Pop(WindowEvent& event) {
    if (events_.empty()) return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

}  // namespace engine
