/*
 * Drives an object's pose and events from the clips of its controller's states. Each update takes
 * at most one triggered transition, then advances time, which can fire events, wrap a loop or run
 * on into following states. Entering a state resets the clock and the event mark together, and the
 * pose is always computed from the current state and time. Event handlers may switch state or
 * destroy the animator, so the code checks for both after firing.
 */
#include "engine/animation/Animator.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Byte table for the reflected form of CRC-32, one entry for each value of the low byte.
std::array<uint32_t, 256> CrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

}  // namespace

// Standard CRC-32 with the result reinterpreted as signed, so ids can be negative: "123456789"
// gives 0xCBF43926, which is -873187034 as an int.
int Animator::StringToHash(std::string_view name) {
    static const std::array<uint32_t, 256> table = CrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : name)
        c = table[(c ^ ch) & 0xFF] ^ (c >> 8);
    return static_cast<int>(c ^ 0xFFFFFFFFu);
}

// Reports 1, as if finished, when there is no state, no clip or a clip without length, which also
// avoids dividing by zero.
float Animator::normalizedTime() const {
    const auto* s = controller ? controller->FindState(current_) : nullptr;
    if (!s || !s->clip || s->clip->length <= 0) return 1;
    return time_ / s->clip->length;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    if (!controller) return;
    if (const auto* s = controller->FindState(state))
        Enter(*s, s->clip ? s->clip->length * normalizedTime : 0);
}

void Animator::Play(int stateHash, float normalizedTime) {
    if (!controller) return;
    if (const auto* s = controller->FindState(stateHash))
        Enter(*s, s->clip ? s->clip->length * normalizedTime : 0);
}

// Starts the default state only if none was entered before, so enabling again resumes where the
// animator stopped.
void Animator::OnEnable() {
    if (current_.empty() && controller && !controller->defaultState.empty()) Play(controller->defaultState);
}

void Animator::Enter(const AnimatorController::State& s, float time) {
    // Must come before ApplyPose, which may move the object away from its rest position.
    CaptureRest();
    current_ = s.name;
    time_ = time;
    // Events at the very start of the clip fire on the next step.
    firedUpTo_ = time > 0 ? time : -1;
    ApplyPose();
}

// Transitions are tried in the order they were added. A trigger stays set if its transition starts
// from another state or names an unknown target.
void Animator::Update() {
    if (!controller) return;
    float dt = updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A set trigger with a transition from here (or from any state) moves first.
    for (const auto& tr : controller->transitions) {
        int hash = StringToHash(tr.trigger);
        if (!triggers_.count(hash) || (!tr.from.empty() && tr.from != current_)) continue;
        const auto* to = controller->FindState(tr.to);
        if (!to) continue;
        triggers_.erase(hash);
        Enter(*to, 0);
        break;
    }
    Advance(dt * speed);
}

void Animator::Advance(float dt) {
    Ref<Animator> self(this);
    // A few hops at most: a state that plays out moves on to its next within the same step.
    for (int hop = 0; hop < 8; ++hop) {
        const auto* s = controller->FindState(current_);
        if (!s || !s->clip) return;
        const AnimationClip& clip = *s->clip;
        // For a loop of length 1 at 0.9 with a scaled step of 0.3, end is 1.2: events up to 1
        // fire, end drops to 0.2, and the mark of -1 lets events at 0 fire again.
        float end = time_ + dt * s->speed;
        if (clip.loop && clip.length > 0) {
            while (end >= clip.length) {
                Fire(clip, firedUpTo_, clip.length);
                if (!self || current_ != s->name) return;
                end -= clip.length;
                firedUpTo_ = -1;
            }
            time_ = end;
            Fire(clip, firedUpTo_, time_);
            if (self) ApplyPose();
            return;
        }
        if (end < clip.length) {
            time_ = end;
            Fire(clip, firedUpTo_, time_);
            if (self) ApplyPose();
            return;
        }
        time_ = clip.length;
        // The final pose is set before the last events fire, so handlers see it. With no next
        // state, later steps land here again, but the event mark already equals the length and
        // nothing repeats.
        ApplyPose();
        Fire(clip, firedUpTo_, time_);
        // An event handler may have moved the animator on, or destroyed it.
        if (!self || current_ != s->name || s->next.empty()) return;
        const auto* next = controller->FindState(s->next);
        if (!next) return;
        // The time past the end carries into the next state.
        dt = s->speed > 0 ? (end - clip.length) / s->speed : 0;
        Enter(*next, 0);
        if (dt <= 0) return;
    }
}

// Delivers events in the range after from, up to and including to. Names are copied first because
// handlers may change what is playing; those already collected still go out after a state change.
void Animator::Fire(const AnimationClip& clip, float from, float to) {
    if (to <= from) return;
    std::vector<std::string> due;
    for (const auto& e : clip.events)
        if (e.time > from && e.time <= to) due.push_back(e.function);
    // Set before the handlers run, so that a handler entering another state keeps the mark Enter
    // gives it.
    firedUpTo_ = to;
    Ref<Animator> self(this);
    for (const std::string& f : due) {
        if (!self) return;
        onAnimationEvent.Invoke(f);
        // Handlers may add or remove components, so the walk uses its own list of references
        // instead of the live one.
        std::vector<Ref<Component>> comps;
        for (auto& c : gameObject().components())
            comps.emplace_back(c.get());
        for (auto& ref : comps)
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(ref.Get())) r->OnAnimationEvent(f);
    }
}

// Runs once per animator. Capturing again in the middle of a position clip would take the offset
// position as the rest and make the object drift.
void Animator::CaptureRest() {
    if (restCaptured_) return;
    restCaptured_ = true;
    if (auto* rt = gameObject().GetComponent<ui::RectTransform>())
        restPosition_ = rt->anchoredPosition();
    else
        restPosition_ = transform().localPosition().xy();
}

// Tracks without keys leave their property untouched.
void Animator::ApplyPose() {
    const auto* s = controller ? controller->FindState(current_) : nullptr;
    if (!s || !s->clip) return;
    const AnimationClip& clip = *s->clip;
    float t = time_;
    if (!clip.scale.empty()) transform().SetLocalScale(AnimationClip::Sample(clip.scale, t));
    if (!clip.rotation.empty()) {
        Vec3 e = transform().localEulerAngles();
        transform().SetLocalEulerAngles({e.x, e.y, AnimationClip::Sample(clip.rotation, t)});
    }
    if (!clip.alpha.empty()) {
        auto* group = gameObject().GetComponent<ui::CanvasGroup>();
        if (!group) group = gameObject().AddComponent<ui::CanvasGroup>();
        group->alpha = AnimationClip::Sample(clip.alpha, t);
    }
    if (!clip.position.empty()) {
        // Always rest plus offset, never added to the current position: rest (100, 50) with offset
        // (0, 20) gives (100, 70) however often it runs.
        Vec2 p = restPosition_ + AnimationClip::Sample(clip.position, t);
        if (auto* rt = gameObject().GetComponent<ui::RectTransform>()) {
            rt->SetAnchoredPosition(p);
        } else {
            Vec3 lp = transform().localPosition();
            transform().SetLocalPosition({p.x, p.y, lp.z});
        }
    }
}

}  // namespace engine
