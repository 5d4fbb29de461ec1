#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

namespace engine {

// Standard easing families; Unset means "use the authored curve" where one is given.
enum class Ease {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

float EaseValue(Ease ease, float t);

// An authored curve: keys with tangents, evaluated as cubic Hermite segments.
struct AnimationCurve {
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };
    std::vector<Key> keys;
    float Evaluate(float t) const;
    bool empty() const { return keys.empty(); }
    static AnimationCurve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static AnimationCurve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
};

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
using TweenHandle = std::shared_ptr<Tween>;

// A timed animation of one value. Start values are taken when the delay ends.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease e);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops for ever
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTarget(const void* target);
    Tween& SetId(std::string id);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    void Kill(bool complete = false);
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    void Restart();
    // Jumps to a time in seconds from the start (after the delay).
    void Goto(float seconds);

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_; }
    bool IsComplete() const { return completed_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }
    const void* target() const { return target_; }
    const std::string& id() const { return id_; }
    bool unscaled() const { return unscaled_; }

    // Advances by dt seconds; returns false once the tween is finished and killed.
    bool Advance(float dt);

  protected:
    explicit Tween(float duration) : duration_(duration) {}
    virtual void Capture() {}
    // t is eased progress in the current loop; loop counts completed loops for incremental ones.
    virtual void Apply(float t, int loop) = 0;
    float EasedAt(float linearT) const;
    friend class Sequence;

    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;  // time past the delay
    float delayElapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    AnimationCurve curve_;
    bool unscaled_ = false;
    bool playing_ = true;
    bool started_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool autoKill_ = true;
    bool inSequence_ = false;
    const void* target_ = nullptr;
    std::string id_;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

  private:
    void Render(float localTime, bool finishing);
    void Finish();
};

// A timeline of tweens and callbacks played as one tween.
class Sequence : public Tween {
  public:
    Sequence() : Tween(0) { ease_ = Ease::Linear; }
    Sequence& Append(const TweenHandle& t);
    Sequence& Join(const TweenHandle& t);
    Sequence& Insert(float atSeconds, const TweenHandle& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> f);
    Sequence& InsertCallback(float atSeconds, std::function<void()> f);

  protected:
    void Apply(float t, int loop) override;

  private:
    struct Item {
        float start;
        TweenHandle tween;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items_;
    float lastStart_ = 0;
    float lastTime_ = -1;
};

// Runs every tween of the world each frame, in scaled or unscaled time.
class TweenManager {
  public:
    void Add(const TweenHandle& t);
    void Remove(const Tween* t);
    void Update(float scaledDt, float unscaledDt);
    // Kills every tween with that target (or id); returns how many.
    int Kill(const void* target, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    void KillAll();
    bool IsTweening(const void* target) const;
    int KillWhere(const std::function<bool(const Tween&)>& match, bool complete = false);
    size_t Count() const { return tweens_.size(); }

  private:
    std::vector<TweenHandle> tweens_;
};

// Tween builders; each adds the tween to the current world and plays it at once.
namespace Tweens {
TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
TweenHandle To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
// A value that springs around its start by `punch` and settles back.
TweenHandle Punch(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 punch, float duration,
                  int vibrato = 10, float elasticity = 1);
// Random shakes of up to `strength`, fading out when asked.
TweenHandle Shake(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength, float duration,
                  int vibrato = 10, float randomness = 90, bool fadeOut = true);
// Moves to end along `jumps` arcs of height `power`.
TweenHandle Jump(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float power, int jumps,
                 float duration);
// Calls back after a delay (a tween with no value).
TweenHandle DelayedCall(float seconds, std::function<void()> f, bool unscaledTime = false);
std::shared_ptr<Sequence> NewSequence();
}  // namespace Tweens

}  // namespace engine
