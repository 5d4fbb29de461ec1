#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// The states of an Animator and how triggers move between them, shared by every object that
// animates alike (all pop-ups, say).
class AnimatorController {
  public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // none: a state that holds the pose
        float speed = 1;
        // Entered when a clip that does not loop has played out; empty stays on the last frame.
        std::string next;
    };
    struct Transition {
        std::string trigger;
        std::string from;  // empty: from any state
        std::string to;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 std::string next = {}, float speed = 1);
    AnimatorController& AddTransition(std::string trigger, std::string to, std::string from = {});
    const State* FindState(const std::string& name) const;
    const State* FindState(int hash) const;
};

}  // namespace engine
