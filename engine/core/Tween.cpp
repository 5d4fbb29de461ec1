/*
 * Animates values over time. TweenManager::Update calls Advance on each registered tween; Advance
 * uses up the delay, captures the start value, adds to the elapsed time and calls Render, which
 * turns that time into a loop number and an eased progress for the virtual Apply. A Sequence is a
 * tween whose Apply drives its children directly, so they leave the manager when inserted. Killing
 * only marks a tween, and the manager drops it at the end of its next Update. User callbacks run
 * through Safely and may kill or add tweens, so flags are set and checked around them.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas, each shifted so that it meets its neighbour. For t = 0.5 the second applies: t
// becomes about -0.0455 and the result is 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    const float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}

// Runs a user callback if one is set. An exception derived from std::exception is logged here, so
// it does not cut short the tween's own state changes or the manager's loop over the other tweens.
template <class F>
void Safely(const F& f, const char* what) {
    if (!f) return;
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e, what);
    }
}

template <class T>
T LerpValue(const T& a, const T& b, float t) {
    if constexpr (std::is_same_v<T, float>) {
        // Progress outside 0..1 extrapolates, which lets the back and elastic eases overshoot a
        // float target.
        return a + (b - a) * t;
    } else {
        return T::Lerp(a, b, t);
    }
}

template <class T>
class ValueTween : public Tween {
  public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

  protected:
    void Capture() override {
        // The start is read when the tween begins, not when it is built, so changes made during
        // the delay are respected. Without a getter the start stays at the default value of T.
        if (get_) start_ = get_();
    }
    void Apply(float t, int loop) override {
        if (!set_) return;
        T from = start_, to = end_;
        // Incremental loops move the whole range on by one span each time: from 0 to 10, loop 2
        // runs from 20 to 30. Colours are excluded at compile time and repeat the same range.
        if constexpr (!std::is_same_v<T, Color>) {
            if (loopType_ == LoopType::Incremental && loop > 0) {
                from = start_ + (end_ - start_) * static_cast<float>(loop);
                to = end_ + (end_ - start_) * static_cast<float>(loop);
            }
        }
        set_(LerpValue(from, to, t));
    }
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_{};
    T end_;
};

// Offsets around the start value shaped by a function of linear progress.
class OffsetTween : public Tween {
  public:
    using Shape = std::function<Vec3(float t, Vec3 start)>;
    OffsetTween(std::function<Vec3()> get, std::function<void(Vec3)> set, float duration, Shape shape)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), shape_(std::move(shape)) {
        // The shape function expects raw linear progress; setting another ease on the tween would
        // warp its timing.
        ease_ = Ease::Linear;
    }

  protected:
    void Capture() override {
        if (get_) start_ = get_();
    }
    // The loop number is ignored, so each loop replays the shape from the same captured start.
    void Apply(float t, int) override {
        if (set_) set_(shape_(t, start_));
    }

  private:
    std::function<Vec3()> get_;
    std::function<void(Vec3)> set_;
    Shape shape_;
    Vec3 start_{};
};

// A tween of zero length that writes nothing. Once the delay has passed, Advance takes its
// zero-duration branch and Finish runs the callback.
class CallTween : public Tween {
  public:
    CallTween(float delay, std::function<void()> f) : Tween(0) {
        delay_ = delay;
        onComplete_ = std::move(f);
    }

  protected:
    void Apply(float, int) override {}
};

void AddToWorld(const TweenHandle& t) {
    // With no current world the tween is not registered, and it moves only if the caller advances
    // it.
    if (World* w = World::CurrentOrNull()) w->tweens().Add(t);
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // Only the input is limited to 0..1. The back and elastic curves return values outside that
    // range on purpose, so callers must not assume a bounded result.
    t = std::clamp(t, 0.f, 1.f);
    const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1, c4 = (2 * kPi) / 3, c5 = (2 * kPi) / 4.5f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.f) / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.f) : 1 - std::pow(-2 * t + 2, 5.f) / 2;
        case Ease::InExpo:
            // The power is still about 0.001 at t = 0, so the end point is pinned to make the
            // curve start exactly at 0. The other exponential and elastic cases pin their ends for
            // the same reason.
            return t == 0 ? 0 : std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - std::pow(-2 * t + 2, 2.f)) + 1) / 2;
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        case Ease::InOutElastic:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InBounce:
            // The in curve is the out curve mirrored in both time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half uses the bounce at double speed and half height. At t = 0.25 this is (1 -
            // 0.7656) / 2, about 0.117.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

// Evaluates a cubic Hermite curve through keys that must be sorted by ascending time. With no keys
// the input is returned unchanged, and outside the key range the nearest end value is held.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& a = keys[i];
        const Key& b = keys[i + 1];
        if (t > b.time) continue;
        float dt = b.time - a.time;
        // Keeps the division below from seeing a zero or negative span.
        if (dt <= 0) return b.value;
        float u = (t - a.time) / dt, u2 = u * u, u3 = u2 * u;
        float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
        // Tangents are slopes in value per unit of time, so they are multiplied by the span to fit
        // the normalised u. With flat tangents from 0 to 1, u = 0.25 gives 0.15625.
        return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }
    return keys.back().value;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the slope the Hermite form reduces to a straight line. Two keys
    // at the same time get slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve{{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{{t0, v0, 0, 0}, {t1, v1, 0, 0}}};
}

Tween& Tween::SetEase(Ease e) {
    ease_ = e;
    // EasedAt uses the curve only while the ease is Unset, so choosing a named ease drops the
    // curve, and setting a curve resets the ease. Passing Unset leaves an existing curve in use.
    if (e != Ease::Unset) curve_ = {};
    return *this;
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
    curve_ = curve;
    ease_ = Ease::Unset;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero loops means one pass; a negative count is kept and makes the tween endless.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> f) {
    onStart_ = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    onStepComplete_ = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    onKill_ = std::move(f);
    return *this;
}

// Unset with no curve falls through to EaseValue, which treats it as linear.
float Tween::EasedAt(float linearT) const {
    if (ease_ == Ease::Unset && !curve_.empty()) return curve_.Evaluate(linearT);
    return EaseValue(ease_, linearT);
}

// Maps time since the start, with the delay already taken off, to a loop and a progress within it.
// The finishing flag forces the exact end of the last loop whatever the time says.
void Tween::Render(float localTime, bool finishing) {
    if (duration_ <= 0) {
        // There is no length to divide by, so the end state is applied at once. An endless tween
        // uses loop 0 here.
        Apply(EasedAt(1), std::max(0, loops_ - 1));
        return;
    }
    // With a duration of 2, time 5 is loop 2 at progress 0.5.
    int loop = static_cast<int>(std::floor(localTime / duration_));
    float t = (localTime - static_cast<float>(loop) * duration_) / duration_;
    // At the exact end the division lands on a loop that does not exist: three loops of 2 s at
    // time 6 would give loop 3 at progress 0, which shows the start value. This selects loop 2 at
    // progress 1 instead.
    if (finishing) {
        loop = std::max(0, loops_ - 1);
        t = 1;
    }
    // Odd loops run backwards, so a yoyo of two loops ends at its start value. Flipping before the
    // easing makes the way back retrace the same curve.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Apply(EasedAt(t), loop);
}

void Tween::Finish() {
    // Set before the callback, so a call to Complete from inside it returns at once.
    completed_ = true;
    Safely(onComplete_, "tween completion");
    // The completion callback may already have killed the tween; the check prevents a second kill
    // notification. Without auto-kill the tween stays registered and can be restarted.
    if (autoKill_ && !killed_) {
        killed_ = true;
        Safely(onKill_, "tween kill");
    }
}

// Moves the tween on by dt and returns false once it is killed. Paused and completed tweens return
// true because they may still be resumed or restarted.
bool Tween::Advance(float dt) {
    if (killed_) return false;
    if (!playing_ || completed_) return true;
    if (!started_) {
        if (delayElapsed_ < delay_) {
            delayElapsed_ += dt;
            if (delayElapsed_ < delay_) return true;
            // Time left over from the delay goes into the animation: with a delay of 0.5, 0.4
            // already waited and a step of 0.2, the tween starts 0.1 s in.
            dt = delayElapsed_ - delay_;
        }
        started_ = true;
        // Capture comes before the start callback, so a change that callback makes to the value
        // does not alter the start.
        Capture();
        Safely(onStart_, "tween start");
        // The start callback may kill the tween, and then no value should be written.
        if (killed_) return false;
    }
    float before = elapsed_;
    elapsed_ += dt;
    const bool infinite = loops_ < 0;
    const float total =
        infinite ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
    // A tween of zero length finishes on its first step, even when its loop count is endless.
    if (duration_ <= 0 || (!infinite && elapsed_ >= total)) {
        // Time past the end is dropped, so elapsed_ does not exceed the total length.
        elapsed_ = infinite ? elapsed_ : total;
        Render(elapsed_, true);
        Safely(onUpdate_, "tween update");
        Finish();
        return !killed_;
    }
    Render(elapsed_, false);
    // Fires when the step crosses a loop boundary, such as 0.9 to 1.1 with a duration of 1. A step
    // across several boundaries fires it once, and the end of the last loop is reported by Finish
    // instead.
    if (duration_ > 0 && std::floor(before / duration_) != std::floor(elapsed_ / duration_))
        Safely(onStepComplete_, "tween step");
    Safely(onUpdate_, "tween update");
    return !killed_;
}

// With complete set, jumps to the end value and runs the completion callback before the kill
// callback; otherwise the value stays where it is. The manager still holds the tween until its
// next sweep.
void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        if (!started_) {
            started_ = true;
            // Render needs a start value even if the tween was still waiting. The start callback
            // is not run on this path.
            Capture();
        }
        Render(duration_ * std::max(1, loops_), true);
        completed_ = true;
        Safely(onComplete_, "tween completion");
    }
    // Set before the callback, so a nested Kill returns at the top.
    killed_ = true;
    Safely(onKill_, "tween kill");
}

// Jumps to the end like Kill(true), but ends through Finish, so a tween without auto-kill stays
// available for Restart.
void Tween::Complete() {
    if (killed_ || completed_) return;
    if (!started_) {
        started_ = true;
        Capture();
    }
    Render(duration_ * std::max(1, loops_), true);
    Finish();
}

// Clearing started_ makes the delay run again and the start value be captured afresh, from
// wherever the value is by then. A killed tween stays dead because killed_ is not reset.
void Tween::Restart() {
    elapsed_ = 0;
    delayElapsed_ = 0;
    started_ = false;
    completed_ = false;
    playing_ = true;
}

// Skips any remaining delay and shows the value at the given time without running this tween's own
// callbacks or marking it complete. An endless tween is not rendered as finishing.
void Tween::Goto(float seconds) {
    if (!started_) {
        started_ = true;
        Capture();
    }
    elapsed_ = std::max(0.f, seconds);
    Render(elapsed_, loops_ >= 0 && elapsed_ >= duration_ * static_cast<float>(loops_));
}

// --- Sequence

Sequence& Sequence::Insert(float at, const TweenHandle& t) {
    if (!t) return *this;
    t->inSequence_ = true;
    // The sequence drives the child from now on; left in the manager it would be advanced twice
    // per frame.
    if (World* w = World::CurrentOrNull()) w->tweens().Remove(t.get());
    items_.push_back({at, t, nullptr});
    // The child's delay counts towards its length, and an endless child counts as one pass.
    // Inserted at 1 with delay 0.5, duration 2 and 3 loops, it extends the sequence to 7.5.
    float len = t->delay_ + (t->loops_ < 0 ? t->duration_ : t->duration_ * static_cast<float>(t->loops_));
    duration_ = std::max(duration_, at + len);
    return *this;
}

Sequence& Sequence::Append(const TweenHandle& t) {
    // Remembers the old end before Insert extends it, so that a following Join starts together
    // with this tween.
    lastStart_ = duration_;
    return Insert(duration_, t);
}

Sequence& Sequence::Join(const TweenHandle& t) {
    return Insert(lastStart_, t);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no item, only length, so the next Append starts after the gap.
    duration_ += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.f, seconds);
    // Each item moves by the same amount, and so does lastStart_, or a later Join would no longer
    // line up with the last appended tween.
    for (auto& i : items_)
        i.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> f) {
    return InsertCallback(duration_, std::move(f));
}

// A callback takes no time but stretches the sequence to reach it. lastStart_ is left alone, so a
// Join after a callback still lines up with the last appended tween.
Sequence& Sequence::InsertCallback(float at, std::function<void()> f) {
    items_.push_back({at, nullptr, std::move(f)});
    duration_ = std::max(duration_, at);
    return *this;
}

void Sequence::Apply(float t, int) {
    // Progress arrives already eased, so an ease on the sequence bends the time its children see.
    float time = t * duration_;
    // Time going backwards rearms the callbacks. Children keep their started and completed flags,
    // so their start value is captured once.
    if (time < lastTime_) {
        for (auto& i : items_)
            i.fired = false;  // a new loop
    }
    lastTime_ = time;
    for (size_t k = 0; k < items_.size(); ++k) {
        Item& item = items_[k];
        if (item.callback) {
            // Compares against the start instead of matching it, so a long frame that jumps past
            // the moment still fires the callback.
            if (!item.fired && time >= item.start) {
                item.fired = true;
                Safely(item.callback, "sequence callback");
            }
            continue;
        }
        Tween& child = *item.tween;
        if (child.killed_) continue;
        // With start 2 and a child delay of 0.5, sequence time 3 is 0.5 s into the child.
        float local = time - item.start - child.delay_;
        if (local < 0) continue;
        if (!child.started_) {
            child.started_ = true;
            // Captured when the child's turn comes, so it continues from the value that earlier
            // items left behind.
            child.Capture();
            Safely(child.onStart_, "tween start");
        }
        float total = child.loops_ < 0 ? child.duration_ : child.duration_ * static_cast<float>(child.loops_);
        bool finishing = local >= total;
        child.elapsed_ = std::min(local, total);
        // A child past its end is still rendered at its final value on each pass. When several
        // reached children write the same property, the one added last wins.
        child.Render(child.elapsed_, finishing);
        Safely(child.onUpdate_, "tween update");
        // The flag limits the completion callback to one call although the child keeps being
        // rendered. The child is not killed here, so its kill callback does not run.
        if (finishing && !child.completed_) {
            child.completed_ = true;
            Safely(child.onComplete_, "tween completion");
        }
    }
}

// --- Manager

void TweenManager::Add(const TweenHandle& t) {
    if (t) tweens_.push_back(t);
}

void TweenManager::Remove(const Tween* t) {
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [t](const TweenHandle& h) { return h.get() == t; }),
        tweens_.end());
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // The count is fixed before the loop so that tweens added by callbacks wait for a later frame.
    // The second bound covers callbacks that shorten the list.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n && i < tweens_.size(); ++i) {
        // The copied handle keeps the tween alive and valid if a callback changes the list.
        TweenHandle t = tweens_[i];
        t->Advance(t->unscaled() ? unscaledDt : scaledDt);
    }
    // Swept only after the loop, since erasing during it would shift the indexes and skip tweens.
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](const TweenHandle& h) { return !h->IsActive(); }),
        tweens_.end());
}

int TweenManager::Kill(const void* target, bool complete) {
    return KillWhere([target](const Tween& t) { return t.target() == target; }, complete);
}

int TweenManager::KillById(const std::string& id, bool complete) {
    return KillWhere([&id](const Tween& t) { return t.id() == id; }, complete);
}

// Returns how many tweens it killed. They are only marked here and leave the list in the next
// Update, which makes this callable from within a tween callback.
int TweenManager::KillWhere(const std::function<bool(const Tween&)>& match, bool complete) {
    // Callbacks may add tweens while we go; those are not matched this time.
    int n = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        if (!tweens_[i]->IsActive() || !match(*tweens_[i])) continue;
        // Holds the tween through its own callbacks, which may remove it from the list.
        TweenHandle t = tweens_[i];
        t->Kill(complete);
        ++n;
    }
    return n;
}

void TweenManager::KillAll() {
    // The list is moved out first, so tweens added by kill callbacks go into the fresh list and
    // survive. Values stay where they are, with no jump to the end.
    auto copy = std::move(tweens_);
    tweens_.clear();
    for (auto& t : copy)
        t->Kill(false);
}

// Killed tweens that still wait for the sweep do not count.
bool TweenManager::IsTweening(const void* target) const {
    for (auto& t : tweens_)
        if (t->IsActive() && t->target() == target) return true;
    return false;
}

namespace Tweens {

// The overloads differ only in value type. The start is not a parameter, because get supplies it
// when the tween begins. Registration happens here, and the returned handle can be configured
// further before it is advanced.
TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    auto t = std::make_shared<ValueTween<float>>(std::move(get), std::move(set), end, duration);
    AddToWorld(t);
    return t;
}
TweenHandle To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    auto t = std::make_shared<ValueTween<Vec2>>(std::move(get), std::move(set), end, duration);
    AddToWorld(t);
    return t;
}
TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    auto t = std::make_shared<ValueTween<Vec3>>(std::move(get), std::move(set), end, duration);
    AddToWorld(t);
    return t;
}
TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    auto t = std::make_shared<ValueTween<Color>>(std::move(get), std::move(set), end, duration);
    AddToWorld(t);
    return t;
}

// Swings out from the start value and settles back on it; vibrato is the number of half waves.
TweenHandle Punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, float duration,
                  int vibrato, float elasticity) {
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float bounce = std::clamp(elasticity, 0.f, 1.f);
    auto t = std::make_shared<OffsetTween>(std::move(get), std::move(set), duration,
                                           [punch, swings, bounce](float u, Vec3 start) {
                                               if (u >= 1) return start;
                                               float decay = 1 - u;
                                               // With 4 swings, u = 0.125 gives wave 1 and decay
                                               // 0.875, so 87.5% of the punch. At u = 0.375 the
                                               // wave is -1 and the decay 0.625; an elasticity of
                                               // 0.5 halves that to -0.3125 of the punch.
                                               float wave = std::sin(u * kPi * swings);
                                               // With no elasticity the value only moves towards the punch,
                                               // never past the start.
                                               if (bounce < 1 && wave < 0) wave *= bounce;
                                               return start + punch * (wave * decay);
                                           });
    AddToWorld(t);
    return t;
}

TweenHandle Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength, float duration,
                  int vibrato, float randomness, bool fadeOut) {
    // The fixed seed makes shakes with equal arguments follow the same pattern each time.
    auto rng = std::make_shared<std::mt19937>(12345u);
    // The directions are computed up front and shared, so copies of the shape function use one
    // table and rendering draws no random numbers.
    auto dirs = std::make_shared<std::vector<Vec3>>();
    // Vibrato counts directions per second: 10 over 0.5 s gives 5 steps. There is at least one, so
    // the lookup below has an entry.
    const int steps = std::max(1, static_cast<int>(static_cast<float>(vibrato) * std::max(duration, 0.01f)));
    // The distribution needs its lower bound not above the upper, so randomness must not be
    // negative.
    std::uniform_real_distribution<float> angle(-randomness, randomness);
    float a = 0;
    for (int i = 0; i < steps; ++i) {
        // Each step turns about half a circle, give or take the random angle, so successive
        // offsets land on roughly opposite sides.
        a += 180.f + angle(*rng);
        float r = a * kPi / 180.f;
        dirs->push_back({std::cos(r), std::sin(r), std::cos(r * 0.7f)});
    }
    auto t = std::make_shared<OffsetTween>(
        std::move(get), std::move(set), duration, [strength, fadeOut, dirs, steps](float u, Vec3 start) {
            if (u >= 1) return start;
            // Each direction is held for its whole step, not blended with the next. With 5 steps,
            // u = 0.5 picks entry 2, and with fadeOut the offset is at half strength.
            int k = std::min(steps - 1, static_cast<int>(u * static_cast<float>(steps)));
            float fade = fadeOut ? 1 - u : 1;
            Vec3 d = (*dirs)[static_cast<size_t>(k)];
            return start + Vec3{d.x * strength.x, d.y * strength.y, d.z * strength.z} * fade;
        });
    AddToWorld(t);
    return t;
}

// Moves in a straight line to the end and adds one parabolic hop per jump to y.
TweenHandle Jump(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float power, int jumps,
                 float duration) {
    const int n = std::max(1, jumps);
    auto t = std::make_shared<OffsetTween>(std::move(get), std::move(set), duration,
                                           [end, power, n](float u, Vec3 start) {
                                               if (u >= 1) return end;
                                               float phase = u * static_cast<float>(n);
                                               float f = phase - std::floor(phase);
                                               Vec3 p = Vec3::Lerp(start, end, u);
                                               // The factor 4 makes the peak equal to power, as f *
                                               // (1 - f) is 0.25 at its highest. With 2 jumps, u =
                                               // 0.25 is the top of the first hop and u = 0.5 is
                                               // back on the line.
                                               p.y += 4 * power * f * (1 - f);
                                               return p;
                                           });
    AddToWorld(t);
    return t;
}

// Killing the returned tween before the delay ends cancels the call, while killing it with
// complete set runs the call at once. With unscaledTime it counts down even at time scale 0.
TweenHandle DelayedCall(float seconds, std::function<void()> f, bool unscaledTime) {
    auto t = std::make_shared<CallTween>(seconds, std::move(f));
    t->SetUpdate(unscaledTime);
    AddToWorld(t);
    return t;
}

// The sequence is registered while still empty. Fill it before the manager's next Update, because
// a sequence of zero length finishes on its first Advance.
std::shared_ptr<Sequence> NewSequence() {
    auto s = std::make_shared<Sequence>();
    AddToWorld(s);
    return s;
}

}  // namespace Tweens
}  // namespace engine
