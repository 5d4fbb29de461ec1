#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Plays the states of a controller on its object: a trigger moves to the state its transition
// names, each state plays its clip (scale, alpha, position, turn) at `speed`, and the clip's
// events reach every IAnimationEventReceiver on the object (and onAnimationEvent). Triggers
// stay set until a transition takes them. A disabled animator holds its pose and its triggers.
class Animator : public Component {
  public:
    enum class UpdateMode { Normal, UnscaledTime };

    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;
    Event<const std::string&> onAnimationEvent;

    // The id of a state or trigger name (CRC-32 of its UTF-8 text).
    static int StringToHash(std::string_view name);

    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash) { triggers_.insert(hash); }
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash) { triggers_.erase(hash); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(StringToHash(name)) > 0; }
    // Jumps to a state, at a share of its clip (0 = the start).
    void Play(const std::string& state, float normalizedTime = 0);
    void Play(int stateHash, float normalizedTime = 0);

    const std::string& currentStateName() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    // Seconds into the current state's clip.
    float stateTime() const { return time_; }
    float normalizedTime() const;

    void OnEnable() override;
    void Update() override;

  private:
    void Enter(const AnimatorController::State& s, float time);
    void Advance(float dt);
    void Fire(const AnimationClip& clip, float from, float to);
    void ApplyPose();
    void CaptureRest();

    std::set<int> triggers_;
    std::string current_;
    float time_ = 0;
    float firedUpTo_ = -1;
    bool restCaptured_ = false;
    Vec2 restPosition_;
};

}  // namespace engine
