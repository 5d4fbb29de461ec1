#pragma once

#include <cstdint>

namespace engine {

// Counts the changes the engine makes to what a frame would show (placements, objects shown or
// hidden, components added, enabled or destroyed, the output resized). A frame that sees the
// same count, and no drawn field changed, can show nothing new.
class ChangeMark {
  public:
    static void Mark() { ++count_; }
    static uint64_t Count() { return count_; }

  private:
    inline static uint64_t count_ = 0;
};

}  // namespace engine
