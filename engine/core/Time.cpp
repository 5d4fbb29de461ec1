/*
 * Keeps one shared set of clocks that moves only when Advance is called, so readers between two
 * calls see the same time. The getters narrow most values to float, while the sums are kept as
 * double so that long sessions do not lose small frame steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct TimeState {
    double delta = 0, unscaledDelta = 0, time = 0, unscaled = 0, real = 0;
    float scale = 1, fixed = 0.02f;
    int64_t frames = 0;
};
TimeState g;
}  // namespace

float Time::deltaTime() {
    return static_cast<float>(g.delta);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(g.unscaledDelta);
}
float Time::time() {
    return static_cast<float>(g.time);
}
float Time::unscaledTime() {
    return static_cast<float>(g.unscaled);
}
double Time::realtimeSinceStartup() {
    return g.real;
}
double Time::timeAsDouble() {
    return g.time;
}
double Time::unscaledTimeAsDouble() {
    return g.unscaled;
}
float Time::timeScale() {
    return g.scale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so scaled time can stop but not run backwards.
    g.scale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return g.fixed;
}
void Time::SetFixedDeltaTime(float step) {
    g.fixed = step;
}
int64_t Time::frameCount() {
    return g.frames;
}

void Time::Advance(double unscaledSeconds) {
    // A 2 s stall gives dt 0.25 while real grows by the full 2; at scale 0.5 the scaled delta is
    // then 0.125.
    double dt = std::clamp(unscaledSeconds, 0.0, kMaxDelta);
    g.real += std::max(0.0, unscaledSeconds);
    g.unscaledDelta = dt;
    g.unscaled += dt;
    g.delta = dt * g.scale;
    g.time += g.delta;
    ++g.frames;
}

void Time::Reset() {
    // Also puts the time scale back to 1 and the fixed step to 0.02.
    g = TimeState{};
}

}  // namespace engine
