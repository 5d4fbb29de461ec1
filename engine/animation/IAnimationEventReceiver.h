#pragma once

#include <string>

namespace engine {

// A component that takes the named events of the clips its object's Animator plays (an open
// animation calling "OnOpenCompleted" on its last frame).
struct IAnimationEventReceiver {
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& function) = 0;
};

}  // namespace engine
