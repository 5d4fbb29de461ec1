/*
 * Collects states and transitions through chained calls and looks states up by name or hash,
 * scanning in the order added, so the first match wins.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 std::string next, float speed) {
    // The first state added becomes the default. The name is copied here before the next line
    // moves it away.
    if (defaultState.empty()) defaultState = name;
    // Growing the vector can invalidate State pointers that FindState returned earlier.
    states.push_back({std::move(name), std::move(clip), speed, std::move(next)});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string trigger, std::string to, std::string from) {
    // The struct holds from before to, the reverse of the parameters.
    transitions.push_back({std::move(trigger), std::move(from), std::move(to)});
    return *this;
}

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (const State& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::State* AnimatorController::FindState(int hash) const {
    for (const State& s : states)
        if (Animator::StringToHash(s.name) == hash) return &s;
    return nullptr;
}

}  // namespace engine
