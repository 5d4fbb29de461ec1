/*
 * Builds the key tracks and event list of a clip and reads a value out of a track at a given time.
 * The builders insert in time order and lengthen the clip where needed, and sampling relies on
 * that order. Code that fills the public vectors directly has to keep them sorted itself.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

template <class T, class Lerp>
T SampleKeys(const std::vector<AnimationClip::Key<T>>& keys, float t, Lerp lerp) {
    if (keys.empty()) return T{};
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            float u = span > 0 ? (t - a.time) / span : 1.f;
            return lerp(a.value, b.value, EaseValue(b.ease == Ease::Unset ? Ease::Linear : b.ease, u));
        }
    }
    return keys.back().value;
}

// A key whose time is already taken goes after the existing one. Sampling exactly at that time
// gives the first of the two and just past it starts from the second, which makes a jump.
template <class T>
void Insert(std::vector<AnimationClip::Key<T>>& keys, AnimationClip::Key<T> k) {
    auto at =
        std::upper_bound(keys.begin(), keys.end(), k.time, [](float t, const auto& e) { return t < e.time; });
    keys.insert(at, k);
}

}  // namespace

AnimationClip& AnimationClip::ScaleKey(float time, Vec3 value, Ease ease) {
    Insert(scale, {time, value, ease});
    Stretch(time);
    return *this;
}
AnimationClip& AnimationClip::AlphaKey(float time, float value, Ease ease) {
    Insert(alpha, {time, value, ease});
    Stretch(time);
    return *this;
}
AnimationClip& AnimationClip::PositionKey(float time, Vec2 offset, Ease ease) {
    Insert(position, {time, offset, ease});
    Stretch(time);
    return *this;
}
AnimationClip& AnimationClip::RotationKey(float time, float degrees, Ease ease) {
    Insert(rotation, {time, degrees, ease});
    Stretch(time);
    return *this;
}
AnimationClip& AnimationClip::AddEvent(float time, std::string function) {
    auto at = std::upper_bound(events.begin(), events.end(), time,
                               [](float t, const EventMark& e) { return t < e.time; });
    events.insert(at, {time, std::move(function)});
    Stretch(time);
    return *this;
}

Vec3 AnimationClip::Sample(const std::vector<Key<Vec3>>& keys, float t) {
    return SampleKeys(keys, t, [](Vec3 a, Vec3 b, float u) { return Vec3::Lerp(a, b, u); });
}
Vec2 AnimationClip::Sample(const std::vector<Key<Vec2>>& keys, float t) {
    return SampleKeys(keys, t, [](Vec2 a, Vec2 b, float u) { return Vec2::Lerp(a, b, u); });
}
// Degrees blend as plain numbers, not along the shortest turn: halfway from 350 to 10 is 180.
float AnimationClip::Sample(const std::vector<Key<float>>& keys, float t) {
    return SampleKeys(keys, t, [](float a, float b, float u) { return a + (b - a) * u; });
}

}  // namespace engine
