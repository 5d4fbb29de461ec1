#pragma once

#include <string>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/math/Vec.h"

namespace engine {

// A short motion of one object, played by an Animator: key frames for scale, alpha (through a
// canvas group), position (an offset from where the object rests) and turn, plus named events
// at set times. Each key eases in from the key before it.
class AnimationClip {
  public:
    template <class T>
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::Linear;
    };
    struct EventMark {
        float time = 0;
        std::string function;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Key<Vec3>> scale;
    std::vector<Key<float>> alpha;
    std::vector<Key<Vec2>> position;
    std::vector<Key<float>> rotation;
    std::vector<EventMark> events;

    explicit AnimationClip(std::string clipName = {}, float clipLength = 0, bool looping = false)
        : name(std::move(clipName)), length(clipLength), loop(looping) {}

    // Builders; each keeps the clip at least as long as its latest key.
    AnimationClip& ScaleKey(float time, Vec3 value, Ease ease = Ease::Linear);
    AnimationClip& AlphaKey(float time, float value, Ease ease = Ease::Linear);
    AnimationClip& PositionKey(float time, Vec2 offset, Ease ease = Ease::Linear);
    AnimationClip& RotationKey(float time, float degrees, Ease ease = Ease::Linear);
    AnimationClip& AddEvent(float time, std::string function);

    static Vec3 Sample(const std::vector<Key<Vec3>>& keys, float t);
    static Vec2 Sample(const std::vector<Key<Vec2>>& keys, float t);
    static float Sample(const std::vector<Key<float>>& keys, float t);

  private:
    void Stretch(float time) { length = std::max(length, time); }
};

}  // namespace engine
